// Operands: how a word is classified, how it shows, and what it evaluates to; with the
// variable references and object names inside them.
#include "language/QZLSimpleExp.h"

#include "tests/fakes/FakeContext.h"
#include "tests/fakes/RecordingDialogs.h"
#include "tests/fakes/Values.h"
#include "tests/fakes/RecordingRunHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Report = RecordingRunHooks::Report;

TEST(OperandParseTest, ClassificationAndText)
{
    // The kind is compared even for rows that do not parse, because a word is classified by how it
    // begins before the rest of it is accepted. So "counter$" is a Variable that fails for want of
    // a name, and only the empty word keeps the kind None.
    struct Case {
        const char* input;
        bool parses;
        int kind;
        const char* shown;  // checked when the operand parses
    };
    // The shown text is rebuilt from the parsed parts, not copied: "-.5" becomes "-0.5", and
    // "random(1,2)x" loses what follows the bracket. Prefixes must match in full, so "meat.x" is a
    // bare word although it begins with me, and so is "random" without its bracket. Quotes come
    // first, which keeps "me.x" in quotes a literal. 1e400 looks like a number but exceeds the
    // range of a double, so it fails as a Literal. Bare words are shown in capitals.
    const Case cases[] = {
        {"counter$score", true, QZLSimpleExp::Variable, "counter$score"},
        {"text$name", true, QZLSimpleExp::Variable, "text$name"},
        {"counter$$", true, QZLSimpleExp::Variable, "counter$$"},
        {"counter$a.b", true, QZLSimpleExp::Variable, "counter$a.b"},
        {"counter$", false, QZLSimpleExp::Variable, ""},
        {"text$", false, QZLSimpleExp::Variable, ""},
        {"me.x", true, QZLSimpleExp::Property, "me.x"},
        {"me.", true, QZLSimpleExp::Property, "me."},
        {"it.tag", true, QZLSimpleExp::Property, "it.tag"},
        {"game.background.name", true, QZLSimpleExp::Property, "game.background.name"},
        {"keyboard.space", true, QZLSimpleExp::Property, "keyboard.space"},
        {"mouse.x", true, QZLSimpleExp::Property, "mouse.x"},
        {"joystick.fire", true, QZLSimpleExp::Property, "joystick.fire"},
        {"random(1,10)", true, QZLSimpleExp::Random, "random(1,10)"},
        {"random(1,2)x", true, QZLSimpleExp::Random, "random(1,2)"},
        {"random(counter$a,me.x)", true, QZLSimpleExp::Random, "random(counter$a,me.x)"},
        {"random(1)", false, QZLSimpleExp::Random, ""},
        {"random(1,2", false, QZLSimpleExp::Random, ""},
        {"random(,2)", false, QZLSimpleExp::Random, ""},
        {"random(random(1,2),3)", false, QZLSimpleExp::Random, ""},
        {"", false, QZLSimpleExp::None, ""},
        {"5", true, QZLSimpleExp::Literal, "5"},
        {"-.5", true, QZLSimpleExp::Literal, "-0.5"},
        {"5.5", true, QZLSimpleExp::Literal, "5.5"},
        {"\"hi\"", true, QZLSimpleExp::Literal, "\"hi\""},
        {"\"\"", true, QZLSimpleExp::Literal, "\"\""},
        {"\"me.x\"", true, QZLSimpleExp::Literal, "\"me.x\""},
        {"1e400", false, QZLSimpleExp::Literal, ""},
        {"ball", true, QZLSimpleExp::BareWord, "BALL"},
        {"me", true, QZLSimpleExp::BareWord, "ME"},
        {"meat.x", true, QZLSimpleExp::BareWord, "MEAT.X"},
        {"random", true, QZLSimpleExp::BareWord, "RANDOM"},
    };
    // Both recorders outlive the loop, so the checks after it cover all rows: none of these
    // failures may beep or report a run-time error. The caller learns of them from the return
    // value alone.
    RecordingDialogs dialogs;
    RecordingRunHooks hooks;
    for (const Case& c : cases) {
        QZLSimpleExp operand;
        EXPECT_EQ(operand.Parse(c.input), c.parses) << c.input;
        EXPECT_EQ(operand.operandKind, c.kind) << c.input;
        if (c.parses) {
            EXPECT_EQ(operand.toString(), c.shown) << c.input;
        }
    }
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(hooks.runtimeErrors.empty());
}

TEST(OperandParseTest, PartsOfTheOperand)
{
    // Only the first $ separates type from name, so the second one here is itself the name.
    QZLSimpleExp variable;
    ASSERT_TRUE(variable.Parse("counter$$"));
    EXPECT_EQ(variable.varExp.vartype, QZLVarExp::CounterVariable);
    EXPECT_EQ(variable.varExp.varname, "$");

    QZLSimpleExp property;
    // The split is at the first dot, so the later one stays in the property name.
    ASSERT_TRUE(property.Parse("game.background.name"));
    EXPECT_EQ(property.objectExp.getName(), "game");
    EXPECT_FALSE(property.objectExp.isSprite());
    EXPECT_EQ(property.propertyName, "background.name");

    QZLSimpleExp random;
    // Each bound is an operand of its own with its own kind, so a variable and a property can be
    // mixed. They are reached through pointers, which this test follows only after the parse has
    // succeeded.
    ASSERT_TRUE(random.Parse("random(counter$low,it.x)"));
    EXPECT_EQ(random.randomLow->operandKind, QZLSimpleExp::Variable);
    EXPECT_EQ(random.randomLow->varExp.varname, "low");
    EXPECT_EQ(random.randomHigh->operandKind, QZLSimpleExp::Property);
    EXPECT_TRUE(random.randomHigh->objectExp.isSprite());
    EXPECT_EQ(random.randomHigh->propertyName, "x");
}

TEST(OperandParseTest, UnclosedQuoteBeepsOnce)
{
    for (const char* input : {"\"", "\"abc"}) {
        // A new recorder for each input makes the count of one apply to that input alone. This is
        // the failure that beeps; the kind is still Literal because the opening quote has already
        // decided it.
        RecordingDialogs dialogs;
        QZLSimpleExp operand;
        EXPECT_FALSE(operand.Parse(input)) << input;
        EXPECT_EQ(operand.operandKind, QZLSimpleExp::Literal) << input;
        EXPECT_EQ(dialogs.beeps, 1) << input;
    }
}

TEST(OperandParseTest, OperandOfNoKindIsAnInternalError)
{
    RecordingRunHooks hooks;
    const QZLSimpleExp operand;
    EXPECT_EQ(operand.toString(), "?!!!!!!?");
    EXPECT_EQ(hooks.runtimeErrors,
              (std::vector<Report>{{"[Internal error!] An invalid QZLSimpleExp was found!", 1}}));
}

TEST(OperandEvaluateTest, LiteralsHandOutTheirOwnValue)
{
    FakeContext ctx;
    // A number, a quoted text and a bare word all keep their value in valueExp from the parse on,
    // so evaluating them needs nothing from the context.
    for (const char* input : {"42", "\"hi\"", "ball"}) {
        QZLSimpleExp operand;
        ASSERT_TRUE(operand.Parse(input));
        // Both results must be the very object the operand holds. A caller that changed such a
        // value in place would therefore change the literal for every later evaluation.
        QZLValue first, second;
        ASSERT_TRUE(operand.evaluateInto(ctx, first, 3)) << input;
        ASSERT_TRUE(operand.evaluateInto(ctx, second, 3)) << input;
        EXPECT_EQ(first, operand.valueExp) << input;
        EXPECT_EQ(second, first) << input;
    }
    EXPECT_TRUE(ctx.calls.empty());
}

TEST(OperandEvaluateTest, PropertyIsAFreshValueFromTheContext)
{
    RecordingRunHooks hooks;
    FakeContext ctx;
    const QZLValue stored = numberValue(4);
    ctx.properties["me.x"] = stored;
    QZLSimpleExp operand;
    ASSERT_TRUE(operand.Parse("me.x"));
    QZLValue x;
    ASSERT_TRUE(operand.evaluateInto(ctx, x, 12));
    ASSERT_TRUE(x);
    // The pointers must differ although both values are 4: what a property hands out is not shared
    // with the context's stored value, in contrast to a variable.
    EXPECT_NE(x, stored);
    EXPECT_EQ(x->getType(), QZLValueExp::QZReal);
    EXPECT_EQ(x->getRealVal(), 4);
    EXPECT_EQ(ctx.calls, std::vector<std::string>{"getProperty me.x 12"});
    EXPECT_TRUE(hooks.runtimeErrors.empty());
}

TEST(OperandEvaluateTest, PropertyTheContextRefusesLeavesTheValue)
{
    RecordingRunHooks hooks;
    FakeContext ctx;
    QZLSimpleExp operand;
    // Parse accepts any property name after a known object, so an unknown one shows up only when
    // the context is asked for it.
    ASSERT_TRUE(operand.Parse("game.colour"));
    // Starting from a value that is not empty shows that a refusal neither clears nor replaces
    // what the caller had.
    const QZLValue before = numberValue(1);
    QZLValue x = before;
    EXPECT_FALSE(operand.evaluateInto(ctx, x, 8));
    EXPECT_EQ(x, before);
    EXPECT_EQ(hooks.runtimeErrors, (std::vector<Report>{{"no property game.colour", 8}}));
}

TEST(OperandEvaluateTest, VariableHandsOutItsStoredValue)
{
    FakeContext ctx;
    const QZLValue stored = numberValue(9);
    ctx.variables["counter$score"] = stored;
    QZLSimpleExp operand;
    ASSERT_TRUE(operand.Parse("counter$score"));
    QZLValue x;
    ASSERT_TRUE(operand.evaluateInto(ctx, x, 5));
    // This compares pointers: the variable's stored object itself is handed out, not a copy, so
    // holder and store share one value.
    EXPECT_EQ(x, stored);
    EXPECT_EQ(ctx.calls, std::vector<std::string>{"getVariable counter$score 5"});
}

// evaluate looks at the value evaluateInto would hand out, without sharing it.
TEST(OperandEvaluateTest, EvaluateLooksAtTheValueWhereItIs)
{
    RecordingRunHooks hooks;
    FakeContext ctx;
    const QZLValue stored = numberValue(9);
    ctx.variables["counter$score"] = stored;
    ctx.properties["me.x"] = numberValue(4);
    // One operand of each source is evaluated, since each finds its value in a different place.
    // random(3,3) has a single possible result, so no seed is needed.
    QZLSimpleExp literal, variable, property, random;
    ASSERT_TRUE(literal.Parse("\"hi\""));
    ASSERT_TRUE(variable.Parse("counter$score"));
    ASSERT_TRUE(property.Parse("me.x"));
    ASSERT_TRUE(random.Parse("random(3,3)"));

    // evaluate returns a plain pointer, so the address can be compared with that of the value the
    // literal or the variable already holds.
    EXPECT_EQ(literal.evaluate(ctx, 2), literal.valueExp.get());
    EXPECT_EQ(variable.evaluate(ctx, 2), stored.get());
    EXPECT_EQ(stored.use_count(), 2);  // the test's and the variable's: evaluate kept none
    // A property has no lasting value of its own to compare addresses with, so its text is
    // checked, and it is read before the next operand is evaluated.
    const QZLValueExp* x = property.evaluate(ctx, 2);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->toString(), "4");
    const QZLValueExp* drawn = random.evaluate(ctx, 2);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->toString(), "3");
    EXPECT_EQ(ctx.calls, (std::vector<std::string>{"getVariable counter$score 2", "getProperty me.x 2"}));
    EXPECT_TRUE(hooks.runtimeErrors.empty());

    // Where evaluateInto returns false, evaluate returns a null pointer, and callers must test for
    // it before use. The report is still made, at the line passed in: 7 for the variable and 8 for
    // the property.
    QZLSimpleExp unset, missing;
    ASSERT_TRUE(unset.Parse("counter$lives"));
    ASSERT_TRUE(missing.Parse("game.colour"));
    EXPECT_EQ(unset.evaluate(ctx, 7), nullptr);
    EXPECT_EQ(missing.evaluate(ctx, 8), nullptr);
    EXPECT_EQ(hooks.runtimeErrors,
              (std::vector<Report>{{"I don't know the value of counter$lives yet!  Use SET to give it a value "
                                    "before you use it.",
                                    7},
                                   {"no property game.colour", 8}}));
}

TEST(VarExpTest, SameVariableNeedsTypeAndExactName)
{
    // Type and name must both match, and the name as a whole: counter$a and counter$ab differ
    // although one begins with the other.
    struct Case {
        const char* left;
        const char* right;
        bool same;
    };
    const Case cases[] = {
        {"counter$a", "counter$a", true},
        {"text$a", "text$a", true},
        {"counter$a", "text$a", false},
        {"counter$a", "counter$b", false},
        {"counter$a", "counter$ab", false},
    };
    for (const Case& c : cases) {
        QZLVarExp left, right;
        ASSERT_TRUE(left.Parse(c.left));
        ASSERT_TRUE(right.Parse(c.right));
        EXPECT_EQ(left.sameVariable(right), c.same) << c.left << " " << c.right;
    }
}

TEST(VarExpTest, ReferenceOfNoTypeIsAnInternalError)
{
    RecordingRunHooks hooks;
    FakeContext ctx;
    // Setting varname without Parse leaves the reference with a name but no type. The context must
    // not be asked for such a variable, so its call log stays empty.
    QZLVarExp var;
    var.varname = "score";
    EXPECT_EQ(var.toString(), "");
    QZLValue x;
    EXPECT_FALSE(var.evaluateInto(ctx, x, 17));
    EXPECT_FALSE(x);
    EXPECT_TRUE(ctx.calls.empty());
    EXPECT_EQ(hooks.runtimeErrors,
              (std::vector<Report>{{"Invalid QZLVarExp detected internally!", 1},
                                   {"[Internal Error!] Detected a variable of unknown type.", 17}}));
}

TEST(ObjectExpTest, OnlyTheSixNames)
{
    struct Case {
        const char* input;
        bool parses;
        bool sprite;
    };
    // Only me and it stand for sprites. The name must match exactly and in full: "Me" fails on its
    // capital and "met" on the extra letter.
    const Case cases[] = {
        {"me", true, true},          {"it", true, true},        {"game", true, false},
        {"keyboard", true, false},   {"mouse", true, false},    {"joystick", true, false},
        {"Me", false, false},        {"met", false, false},     {"", false, false},
    };
    for (const Case& c : cases) {
        QZLObjectExp object;
        EXPECT_EQ(object.Parse(c.input), c.parses) << c.input;
        // The name and the sprite flag are looked at only after a successful parse; nothing is
        // expected of them for a refused word.
        if (c.parses) {
            EXPECT_EQ(object.getName(), c.input);
            EXPECT_EQ(object.isSprite(), c.sprite) << c.input;
        }
    }
}

}  // namespace

// Operands that can fail at run time: random(a,b) and a variable never set. Every failure
// is reported at the statement's line, so statements only stop.
#include "StatementRun.h"

#include "language/QZLSimpleExp.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using Report = RecordingRunHooks::Report;

// Draws the operand n times with the generator seeded.
std::vector<double> draws(const char* operandText, int n, std::uint32_t seed = 1)
{
    // The hooks must exist before the draws so that they collect any report made during them; the
    // list is checked once at the end.
    RecordingRunHooks hooks;
    FakeContext ctx;
    QZLSimpleExp operand;
    EXPECT_TRUE(operand.Parse(operandText)) << operandText;
    // Seeding on every call restarts the sequence, so the numbers do not depend on which tests or
    // rows ran before.
    Random::seed(seed);
    std::vector<double> values;
    for (int i = 0; i < n; ++i) {
        // A new empty value for each draw means the type and number read below come from this draw
        // and not an earlier one.
        QZLValue x;
        EXPECT_TRUE(operand.evaluateInto(ctx, x, 3)) << operandText;
        EXPECT_EQ(x->getType(), QZLValueExp::QZReal) << operandText;
        values.push_back(x->getRealVal());
    }
    EXPECT_TRUE(hooks.runtimeErrors.empty()) << operandText;
    return values;
}

TEST(RandomOperandTest, WholeBoundsGiveEveryWholeNumberBetweenThemIncluded)
{
    // The bounds may come in either order, and 4.0 counts as whole although it is written with a
    // decimal point. Comparing sets checks two things at once: no value outside the range appears,
    // and no value inside it is missing.
    struct Case {
        const char* operand;
        std::set<double> values;
    } cases[] = {
        {"random(1,6)", {1, 2, 3, 4, 5, 6}},
        {"random(6,1)", {1, 2, 3, 4, 5, 6}},
        {"random(-2,1)", {-2, -1, 0, 1}},
        {"random(4.0,4)", {4}},
    };
    for (const Case& c : cases) {
        // With six equally likely values, 500 draws would miss one with a chance of about 6 *
        // (5/6)^500, which is negligible, and the fixed seed makes the outcome repeatable.
        const std::vector<double> values = draws(c.operand, 500);
        EXPECT_EQ(std::set<double>(values.begin(), values.end()), c.values) << c.operand;
    }
}

TEST(RandomOperandTest, OtherBoundsGiveANumberFromTheSmallerUpToTheLarger)
{
    // One bound that is not whole is enough to give fractions. The smaller bound can be drawn but
    // the larger cannot, whichever is written first.
    struct Case {
        const char* operand;
        double low;
        double high;
    } cases[] = {
        {"random(0.5,2)", 0.5, 2},
        {"random(2,0.5)", 0.5, 2},
        {"random(-1,-0.999)", -1, -0.999},
    };
    for (const Case& c : cases) {
        bool someNotWhole = false;
        for (double value : draws(c.operand, 500)) {
            EXPECT_GE(value, c.low) << c.operand;
            EXPECT_LT(value, c.high) << c.operand;
            // The range checks alone would accept a generator that gave only whole numbers, such
            // as 1 for random(0.5,2), so at least one draw must have a fraction.
            someNotWhole = someNotWhole || value != std::floor(value);
        }
        EXPECT_TRUE(someNotWhole) << c.operand;
    }
    // Equal bounds leave no number that is at least 2.5 and below 2.5, so this case has to give
    // the bound itself.
    EXPECT_EQ(draws("random(2.5,2.5)", 3), (std::vector<double>{2.5, 2.5, 2.5}));
}

TEST(RandomOperandTest, BoundsBeyondTheRangeOfTheirDifference)
{
    // Numbers this large are all whole.
    for (const char* operand : {"random(-1.7e308,1.7e308)", "random(1.7e308,-1.7e308)"}) {
        // The difference of these bounds is 3.4e308, above the largest double of about 1.8e308, so
        // computing high - low directly would give infinity. Both ends are allowed here because
        // the bounds are whole.
        for (double value : draws(operand, 200)) {
            EXPECT_TRUE(std::isfinite(value)) << operand;
            EXPECT_GE(value, -1.7e308) << operand;
            EXPECT_LE(value, 1.7e308) << operand;
        }
    }
}

TEST(RandomOperandTest, TheSameSeedGivesTheSameNumbers)
{
    // Twenty draws from a million values make an accidental match between two seeds practically
    // impossible, so the second check shows that the seed really matters.
    EXPECT_EQ(draws("random(1,1000000)", 20, 42), draws("random(1,1000000)", 20, 42));
    EXPECT_NE(draws("random(1,1000000)", 20, 42), draws("random(1,1000000)", 20, 43));
}

TEST(RandomOperandTest, BoundsAreOperandsEvaluatedLowFirst)
{
    RecordingRunHooks hooks;
    FakeContext ctx;
    // Both bounds are 3, so the result is certain without seeding and the log can be checked for
    // order. Both look-ups carry the line given to the random operand, 9.
    ctx.variables["counter$low"] = numberValue(3);
    ctx.properties["me.x"] = numberValue(3);
    QZLSimpleExp operand;
    ASSERT_TRUE(operand.Parse("random(counter$low,me.x)"));
    QZLValue x;
    ASSERT_TRUE(operand.evaluateInto(ctx, x, 9));
    EXPECT_EQ(x->getRealVal(), 3);
    EXPECT_EQ(ctx.calls, (std::vector<std::string>{"getVariable counter$low 9", "getProperty me.x 9"}));
}

TEST(RandomOperandTest, BoundsThatAreNoNumbers)
{
    const std::string unset =
        "I don't know the value of counter$low yet!  Use SET to give it a value before you use it.";
    // Every row expects exactly one report. With counter$low unset and "b" as the upper bound,
    // only the unset variable is reported, because a failing lower bound stops the evaluation
    // before the upper one is judged.
    struct Case {
        const char* operand;
        std::vector<Report> reports;
    } cases[] = {
        {"random(1,\"6\")", {{"RANDOM needs two counters or numbers!", 11}}},
        {"random(ball,6)", {{"RANDOM needs two counters or numbers!", 11}}},
        {"random(\"a\",\"b\")", {{"RANDOM needs two counters or numbers!", 11}}},
        {"random(counter$low,\"b\")", {{unset, 11}}},
        {"random(1,me.y)", {{"no property me.y", 11}}},
    };
    for (const Case& c : cases) {
        RecordingRunHooks hooks;
        FakeContext ctx;
        QZLSimpleExp operand;
        ASSERT_TRUE(operand.Parse(c.operand)) << c.operand;
        // A failed evaluation must leave the caller's value as it was. Comparing x with before
        // compares the pointers, so even a new value that also held 2 would fail.
        const QZLValue before = numberValue(2);
        QZLValue x = before;
        EXPECT_FALSE(operand.evaluateInto(ctx, x, 11)) << c.operand;
        EXPECT_EQ(x, before) << c.operand;
        EXPECT_EQ(hooks.runtimeErrors, c.reports) << c.operand;
    }
}

TEST(VariableOperandTest, NeverSetIsReportedAtTheStatementsLine)
{
    struct Case {
        const char* operand;
        const char* message;
    } cases[] = {
        {"counter$score", "I don't know the value of counter$score yet!  Use SET to give it a value "
                          "before you use it."},
        // The same name as the counter below is another variable.
        {"text$lives", "I don't know the value of text$lives yet!  Use SET to give it a value "
                       "before you use it."},
    };
    for (const Case& c : cases) {
        RecordingRunHooks hooks;
        FakeContext ctx;
        // The type prefix is part of the variable's identity: with counter$lives set to 1,
        // text$lives must still count as never set.
        ctx.variables["counter$lives"] = numberValue(1);
        QZLSimpleExp operand;
        ASSERT_TRUE(operand.Parse(c.operand));
        const QZLValue before = numberValue(2);
        QZLValue x = before;
        EXPECT_FALSE(operand.evaluateInto(ctx, x, 6)) << c.operand;
        EXPECT_EQ(x, before) << c.operand;
        EXPECT_EQ(hooks.runtimeErrors, (std::vector<Report>{{c.message, 6}})) << c.operand;
    }
}

TEST(VariableOperandTest, OperandOfNoKindIsAnInternalError)
{
    RecordingRunHooks hooks;
    FakeContext ctx;
    const QZLSimpleExp operand;
    QZLValue x;
    EXPECT_FALSE(operand.evaluateInto(ctx, x, 6));
    EXPECT_FALSE(x);
    EXPECT_EQ(hooks.runtimeErrors,
              (std::vector<Report>{{"[Internal error!] An invalid QZLSimpleExp was found!", 1}}));
}

}  // namespace

// CREATE, SETSTATE, SET, CHANGE and PAUSE at run time: the order of their calls, their
// messages, and a failure that ends the block with one message only.
#include "StatementRun.h"

#include "language/statements/QZLMutateExp.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// One script together with the full list of context calls it must leave behind. The list is
// compared as a whole, so an extra, missing or reordered call fails the case just as a wrong
// message does.
struct RunCase {
    // Goes to SCOPED_TRACE, so a failed check inside the shared loop names the case it belongs to.
    const char* shows;
    std::vector<std::string> script;
    Calls calls;
};

// Each script ends the run with exactly one message, the last call.
void expectOneReport(const std::vector<RunCase>& cases,
                     const std::map<std::string, FakeContext::Failure>& failing = {})
{
    // The ASSERT inside this loop returns from the helper, so one script that does not parse also
    // skips the cases after it; the EXPECT checks let the loop go on.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.shows);
        StatementRun run(c.script);
        ASSERT_TRUE(run.parsed);
        // Must be set before interpret(), which is when the calls are made. The keys are call
        // names such as "createSprite", and the default empty map forces no failure.
        run.ctx.failing = failing;
        // The only variable with a value in these runs. Cases that need an unset variable
        // therefore use other names, such as counter$c or counter$t; giving one of those a value
        // here would break them.
        run.ctx.variables["counter$a"] = numberValue(1);
        // False means that the block ended early. Scripts with a second line "setstate next" prove
        // it as well, since running that line would add a "TraceStatement 2" call.
        EXPECT_FALSE(run.interpret());
        EXPECT_EQ(run.ctx.calls, c.calls);
        // The call list already holds one ReportError entry; this checks separately that exactly
        // one message also arrived at the hooks.
        EXPECT_EQ(run.hooks.runtimeErrors.size(), 1u);
    }
}

// Builds the complete recorded entry and not just the message: the "ReportError " prefix and the
// closing " 1" are part of it, so the result can stand directly in a list of expected calls.
std::string unsetMessage(const std::string& variable)
{
    return "ReportError I don't know the value of " + variable +
           " yet!  Use SET to give it a value before you use it. 1";
}

// The script gives its operands as class, tag, graphic, direction, speed, x, y, z, but they are
// evaluated with the graphic moved to the end. The absence of a TraceStatement entry is part of
// the expectation.
TEST(CreateRunTest, EvaluatesTheGraphicLastAndIsNotTraced)
{
    StatementRun run({"create it.class counter$t text$g counter$d me.speed counter$x counter$y "
                      "counter$z"});
    // The lambda is called on the spot because String2QZClass fills an existing value object. It
    // makes the class come from a property, so the test covers an evaluated class operand and not
    // only a bare word.
    run.ctx.properties["it.class"] = [] {
        auto value = std::make_shared<QZLValueExp>();
        value->String2QZClass("ball");
        return value;
    }();
    run.ctx.properties["me.speed"] = numberValue(2);
    // Replaces the whole map. Each operand has a different value (7, 90, 2, -5, 0.5, 3), so two
    // swapped arguments would show up in the createSprite entry.
    run.ctx.variables = {{"counter$t", numberValue(7)},  {"text$g", textValue("rocket")},
                         {"counter$d", numberValue(90)}, {"counter$x", numberValue(-5)},
                         {"counter$y", numberValue(0.5)}, {"counter$z", numberValue(3)}};
    EXPECT_TRUE(run.interpret());
    // The class is looked up as soon as it is known, before the tag is read. createSprite then
    // gets class, tag, direction, speed, x, y, z and graphic, which is the order of evaluation and
    // not the order in the script.
    const Calls expected = {"getProperty it.class 1", "knownClass ball", "getVariable counter$t 1",
                            "getVariable counter$d 1", "getProperty me.speed 1",
                            "getVariable counter$x 1", "getVariable counter$y 1",
                            "getVariable counter$z 1", "getVariable text$g 1",
                            "createSprite ball 7 90 2 -5 0.5 3 rocket"};
    EXPECT_EQ(run.ctx.calls, expected);
}

// A class name, a text and a number are each accepted as tag, unlike the direction, speed and
// position operands, which must be numbers.
TEST(CreateRunTest, TagOfAnyType)
{
    for (const char* tag : {"bat", "\"hi\"", "-1"}) {
        // The std::string around the first literal is needed: two plain character pointers cannot
        // be joined with +.
        StatementRun run({std::string("create ball ") + tag + " \"g\" 0 0 0 0 0"});
        EXPECT_TRUE(run.interpret()) << tag;
        EXPECT_TRUE(run.hooks.runtimeErrors.empty()) << tag;
    }
}

// Literal operands make no context calls, so each list shows just how far the statement got. A
// class operand of the wrong type fails before knownClass; every later operand fails after it.
TEST(CreateRunTest, Messages)
{
    // Shared by the five number operands; only the name of the operand before it and the printed
    // value after it differ. The value is printed by type: a text keeps its quotes, while a bare
    // word is a class name in capitals, so fast becomes FAST.
    const std::string numberMessage =
        " for a sprite, I expected a counter or a number but got the value ";
    // In "z before the graphic" both operands are wrong: the graphic is 5 and z is a bare word.
    // Only z is reported, which fixes the order of the checks. An empty text counts as a wrong
    // type too, and not as zero.
    expectOneReport({
        {"class a number", {"create 5 0 \"g\" 0 0 0 0 0", "setstate next"},
         {"ReportError When I got the value of 5, I expected a class name but got 5 1"}},
        {"class a text", {"create \"ball\" 0 \"g\" 0 0 0 0 0"},
         {"ReportError When I got the value of \"ball\", I expected a class name but got \"ball\" 1"}},
        {"direction", {"create ball 0 \"g\" \"up\" 0 0 0 0"},
         {"knownClass ball", "ReportError While trying to set the initial direction" + numberMessage +
                                 "\"up\" 1"}},
        {"speed", {"create ball 0 \"g\" 0 fast 0 0 0"},
         {"knownClass ball", "ReportError While trying to set the initial speed" + numberMessage +
                                 "FAST 1"}},
        {"x", {"create ball 0 \"g\" 0 0 \"x\" 0 0"},
         {"knownClass ball", "ReportError While trying to set the initial x position" +
                                 numberMessage + "\"x\" 1"}},
        {"y", {"create ball 0 \"g\" 0 0 0 \"\" 0"},
         {"knownClass ball", "ReportError While trying to set the initial y position" +
                                 numberMessage + "\"\" 1"}},
        {"z before the graphic", {"create ball 0 5 0 0 0 0 up"},
         {"knownClass ball", "ReportError While trying to set the initial z position" +
                                 numberMessage + "UP 1"}},
        {"graphic a number", {"create ball 0 5 0 0 0 0 0", "setstate next"},
         {"knownClass ball", "ReportError @@@ 1"}},
        {"graphic a bare word", {"create ball 0 rocket 0 0 0 0 0"},
         {"knownClass ball", "ReportError @@@ 1"}},
    });
    // With a Silent failure the fake reports nothing itself, so the message seen here is the
    // statement's own. The class is passed to knownClass as "ball" but printed in the message as
    // BALL.
    expectOneReport({{"no such class", {"create ball 0 \"g\" 0 0 0 0 0"},
                      {"knownClass ball", "ReportError You tried to make a sprite of class BALL, but "
                                          "there is no class of this type! 1"}}},
                    {{"knownClass", FakeContext::Silent}});
    // Here every operand is valid and createSprite itself refuses. The call stays in the list,
    // followed by the statement's message with the name of the graphic.
    expectOneReport({{"graphic not available", {"create ball 0 \"rocket\" 0 0 0 0 0", "setstate next"},
                      {"knownClass ball", "createSprite ball 0 0 0 0 0 0 rocket",
                       "ReportError Could not find sprite graphic named rocket 1"}}},
                    {{"createSprite", FakeContext::Silent}});
}

// The counterpart of the Silent cases: when an operand or a context call has already reported its
// failure, the statement must stop without adding a message of its own.
TEST(CreateRunTest, AReportedFailureGetsNoSecondMessage)
{
    // No properties are set and only counter$a has a value, so every me. or variable operand here
    // fails when it is read. The calls before the report show the operand's place in the order:
    // the class fails before knownClass, the others after it.
    expectOneReport({
        {"class operand", {"create me.class 0 \"g\" 0 0 0 0 0", "setstate next"},
         {"getProperty me.class 1", "ReportError no property me.class 1"}},
        {"tag operand", {"create ball counter$t \"g\" 0 0 0 0 0"},
         {"knownClass ball", "getVariable counter$t 1", unsetMessage("counter$t")}},
        {"direction operand", {"create ball 0 \"g\" me.direction 0 0 0 0"},
         {"knownClass ball", "getProperty me.direction 1", "ReportError no property me.direction 1"}},
        {"z operand", {"create ball 0 \"g\" 0 0 0 0 counter$z"},
         {"knownClass ball", "getVariable counter$z 1", unsetMessage("counter$z")}},
        {"graphic operand", {"create ball 0 text$g 0 0 0 0 0"},
         {"knownClass ball", "getVariable text$g 1", unsetMessage("text$g")}},
    });
    // The create event did not fit into the queue: that was reported and the run is over.
    expectOneReport({{"createSprite", {"create ball 0 \"rocket\" 0 0 0 0 0", "setstate next"},
                      {"knownClass ball", "createSprite ball 0 0 0 0 0 0 rocket",
                       "ReportError createSprite ball 0 0 0 0 0 0 rocket failed 1"}}},
                    {{"createSprite", FakeContext::Reported}});
}

// The trace entry of a statement comes before its effect, and both carry the statement's own line
// number, so a change of order or a wrong line shows up in the second statement as well.
TEST(SetStateRunTest, TracedThenRecorded)
{
    StatementRun run({"setstate lose", "setstate win"});
    EXPECT_TRUE(run.interpret());
    const Calls expected = {"TraceStatement 1", "setState lose 1", "TraceStatement 2",
                            "setState win 2"};
    EXPECT_EQ(run.ctx.calls, expected);
}

// SET and CHANGE are traced first, then read their operand, then make one call on the context. A
// literal operand adds no read between the trace and that call.
TEST(MutateRunTest, SetAndChange)
{
    struct Case {
        const char* line;
        // CHANGE hands over the amount and not the new total. With counter$a at 1, "change
        // counter$a -2.5" records -2.5 and not -1.5, and with me.x at 3 the last case records 3
        // and not 4.
        Calls calls;
    } cases[] = {
        {"set counter$b 5", {"TraceStatement 1", "setVariable counter$b 5"}},
        {"set text$a \"hi\"", {"TraceStatement 1", "setVariable text$a \"hi\""}},
        {"set counter$b counter$a", {"TraceStatement 1", "getVariable counter$a 1", "setVariable counter$b 1"}},
        {"change counter$a -2.5", {"TraceStatement 1", "changeVariable counter$a -2.5"}},
        {"change counter$a me.x", {"TraceStatement 1", "getProperty me.x 1", "changeVariable counter$a 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StatementRun run({c.line});
        // Set before the run because the third case reads counter$a as its operand; its value 1 is
        // what then reaches counter$b.
        run.ctx.variables["counter$a"] = numberValue(1);
        run.ctx.properties["me.x"] = numberValue(3);
        EXPECT_TRUE(run.interpret());
        EXPECT_EQ(run.ctx.calls, c.calls);
    }
}

// The variable must hold the very value object of the parsed literal and not an equal copy. Code
// that changed a stored value in place would therefore change the literal in the script too.
TEST(MutateRunTest, SetStoresTheOperandsOwnValue)
{
    StatementRun run({"set counter$b 5"});
    ASSERT_TRUE(run.interpret());
    // The cast is unchecked and relies on the script's first statement being a SET. The node
    // belongs to run.list, so the reference is good only as long as run exists.
    const auto& node = static_cast<const QZLMutateExp&>(*run.list.exps.front());
    EXPECT_EQ(run.ctx.variables["counter$b"], node.newValue.valueExp);
}

TEST(MutateRunTest, Messages)
{
    // The first case names an unset variable as its amount, yet no getVariable call appears: the
    // kind of the target is checked before the amount is evaluated. The text "2" is refused even
    // though it looks like a number; nothing is converted.
    expectOneReport({
        {"change of a text variable, before its amount", {"change text$a counter$never", "setstate next"},
         {"TraceStatement 1", "ReportError Change does not work on text variables! 1"}},
        {"change by a text", {"change counter$a \"2\""},
         {"TraceStatement 1", "ReportError Change does not work with anything except numbers! 1"}},
        {"change by a class name", {"change counter$a two"},
         {"TraceStatement 1", "ReportError Change does not work with anything except numbers! 1"}},
        {"set from a variable never set", {"set counter$b counter$c", "setstate next"},
         {"TraceStatement 1", "getVariable counter$c 1", unsetMessage("counter$c")}},
        {"change by a variable never set", {"change counter$a counter$c"},
         {"TraceStatement 1", "getVariable counter$c 1", unsetMessage("counter$c")}},
    });
    // The statement does not catch these mismatches beforehand. It calls setVariable, and only the
    // silent refusal makes it report, so the attempted call is listed before the message.
    expectOneReport({
        {"counter variable: the value was a text", {"set counter$b bat", "setstate next"},
         {"TraceStatement 1", "setVariable counter$b BAT",
          "ReportError You put a text value into a counter variable! 1"}},
        {"text variable: the value was a number", {"set text$b 4"},
         {"TraceStatement 1", "setVariable text$b 4",
          "ReportError You put a number value into a text variable! 1"}},
    }, {{"setVariable", FakeContext::Silent}});
    // The runs give a value to counter$a only, so counter$b fits the message. The refusal itself
    // is forced through the failing map.
    expectOneReport({{"change of a counter never set", {"change counter$b 1", "setstate next"},
                      {"TraceStatement 1", "changeVariable counter$b 1",
                       "ReportError You used change on a counter you have not set yet! 1"}}},
                    {{"changeVariable", FakeContext::Silent}});
}

TEST(PauseRunTest, BannerThenSingleStepModeAndTheBlockGoesOn)
{
    StatementRun run({"setstate a", "pause", "setstate b"});
    EXPECT_TRUE(run.interpret());
    const Calls expected = {"TraceStatement 1",
                            "setState a 1",
                            "TraceLine \\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/ 0",
                            "TraceLine      PAUSE REQUESTED AT LINE 2 0",
                            "PauseInterpreter",
                            "TraceStatement 3",
                            "setState b 3"};
    EXPECT_EQ(run.ctx.calls, expected);
}

}  // namespace

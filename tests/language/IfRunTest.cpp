// IF at run time: the trace hook, one level deeper, the test, the chosen branch and one
// level back on every way out.
#include "StatementRun.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// IndentTrace comes after the IF's own trace entry and before its operands are read; TraceEndIf
// closes the level exactly once, whether or not a branch ran. A branch that is not chosen leaves
// no calls at all.
TEST(IfRunTest, RunsTheChosenBranch)
{
    struct Case {
        const char* shows;
        std::vector<std::string> script;
        Calls calls;
    } cases[] = {
        {"true without else",
         {"if counter$a = 1 {", "setstate win", "}"},
         {"TraceStatement 1", "IndentTrace", "getVariable counter$a 1", "TraceStatement 2",
          "setState win 2", "TraceEndIf"}},
        {"false without else runs nothing",
         {"if counter$a = 2 {", "setstate win", "}", "setstate after"},
         {"TraceStatement 1", "IndentTrace", "getVariable counter$a 1", "TraceEndIf",
          "TraceStatement 4", "setState after 4"}},
        {"true with else",
         {"if counter$a < 2 {", "setstate win", "}else{", "setstate lose", "}"},
         {"TraceStatement 1", "IndentTrace", "getVariable counter$a 1", "TraceStatement 2",
          "setState win 2", "TraceEndIf"}},
        {"false with else",
         {"if counter$a != 1 {", "setstate win", "} else {", "setstate lose", "}"},
         {"TraceStatement 1", "IndentTrace", "getVariable counter$a 1", "TraceStatement 4",
          "setState lose 4", "TraceEndIf"}},
        {"left operand before right",
         {"if counter$a >= me.x {", "}"},
         {"TraceStatement 1", "IndentTrace", "getVariable counter$a 1", "getProperty me.x 1",
          "TraceEndIf"}},
        {"nested",
         {"if \"b\" < \"c\" {", "if ball = ball {", "setstate win", "}", "setstate outer", "}"},
         {"TraceStatement 1", "IndentTrace", "TraceStatement 2", "IndentTrace", "TraceStatement 3",
          "setState win 3", "TraceEndIf", "TraceStatement 5", "setState outer 5", "TraceEndIf"}},
        {"empty body", {"if 1 = 1 {", "}"}, {"TraceStatement 1", "IndentTrace", "TraceEndIf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        StatementRun run(c.script);
        ASSERT_TRUE(run.parsed);
        run.ctx.variables["counter$a"] = numberValue(1);
        // Used only by the case that compares counter$a with me.x. Its body is empty, so the case
        // checks the order of the two reads and not the result of the test.
        run.ctx.properties["me.x"] = numberValue(0);
        EXPECT_TRUE(run.interpret());
        EXPECT_EQ(run.ctx.calls, c.calls);
        EXPECT_TRUE(run.hooks.runtimeErrors.empty());
    }
}

// An IF that fails must still undo its indentation, or later trace output would stay one level too
// deep. TraceEndIf therefore follows the report, and "setstate after" must leave no entry.
TEST(IfRunTest, FailureLeavesTheLevelAndStopsTheBlock)
{
    // Only the text of the message; the case that uses it adds the "ReportError " prefix and the
    // closing " 1" of the recorded entry.
    const std::string unset =
        "I don't know the value of counter$b yet!  Use SET to give it a value before you use it.";
    struct Case {
        const char* shows;
        std::vector<std::string> script;
        // If the left operand fails, the right one is not read and no branch runs. In the nested
        // case the failure passes through both IFs: two TraceEndIf entries, one for each level,
        // but a single report.
        Calls calls;
    } cases[] = {
        {"left operand never set",
         {"if counter$b = 1 {", "setstate win", "}", "setstate after"},
         {"TraceStatement 1", "IndentTrace", "getVariable counter$b 1", "ReportError " + unset + " 1",
          "TraceEndIf"}},
        {"right operand refused",
         {"if 1 = me.y {", "}", "setstate after"},
         {"TraceStatement 1", "IndentTrace", "getProperty me.y 1", "ReportError no property me.y 1",
          "TraceEndIf"}},
        {"different types",
         {"if 1 = \"1\" {", "}", "setstate after"},
         {"TraceStatement 1", "IndentTrace",
          "ReportError You tried to compare two things that are different types.  You can only "
          "compare text to text, counters to counters, classnames to classnames. 1",
          "TraceEndIf"}},
        {"class names ordered",
         {"if ball < bat {", "}", "setstate after"},
         {"TraceStatement 1", "IndentTrace",
          "ReportError You can only use = and != to compare class names. 1", "TraceEndIf"}},
        {"a statement of the branch",
         {"if 1 = 2 {", "}else{", "setstate lose", "setstate never", "}", "setstate after"},
         {"TraceStatement 1", "IndentTrace", "TraceStatement 3", "setState lose 3",
          "ReportError setState lose 3 failed 1", "TraceEndIf"}},
        {"inside a nested IF",
         {"if 1 = 1 {", "if 2 = 2 {", "setstate lose", "}", "setstate never", "}"},
         {"TraceStatement 1", "IndentTrace", "TraceStatement 2", "IndentTrace", "TraceStatement 3",
          "setState lose 3", "ReportError setState lose 3 failed 1", "TraceEndIf", "TraceEndIf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        StatementRun run(c.script);
        ASSERT_TRUE(run.parsed);
        // Applies to every case but matters only in the two that reach a setState call. In the
        // others the test fails first, so no setState entry may appear.
        run.ctx.failing["setState"] = FakeContext::Reported;
        EXPECT_FALSE(run.interpret());
        EXPECT_EQ(run.ctx.calls, c.calls);
        // Neither the IF nor an enclosing IF may add a message to a failure that has already been
        // reported.
        EXPECT_EQ(run.hooks.runtimeErrors.size(), 1u);
    }
}

}  // namespace

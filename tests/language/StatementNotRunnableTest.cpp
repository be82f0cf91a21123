// Until the runtime exists, every statement node parses, dumps silently, and refuses to run.
#include "StatementParse.h"

#include "fakes/FakeContext.h"

#include "language/statements/QZLCreateExp.h"
#include "language/statements/QZLDebugExp.h"
#include "language/statements/QZLIfExp.h"
#include "language/statements/QZLMethodExp.h"
#include "language/statements/QZLMutateExp.h"
#include "language/statements/QZLSetStateExp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each node is parsed, displayed and interpreted in that order with its own hooks and context, so
// a report can only come from the node under test.
TEST(StatementNotRunnableTest, EveryNodeReportsAtItsLine)
{
    struct Case {
        std::string line;
        std::shared_ptr<QZLStatement> node;
    } cases[] = {
        {"if a = b {", std::make_shared<QZLIfExp>()},
        {"move me", std::make_shared<QZLMethodExp>()},
        {"create ball 0 \"ball\" 0 0 0 0 0", std::make_shared<QZLCreateExp>()},
        {"setstate win", std::make_shared<QZLSetStateExp>()},
        {"set counter$a 1", std::make_shared<QZLMutateExp>()},
        {"pause", std::make_shared<QZLDebugExp>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StatementParse run;
        ASSERT_TRUE(run.parse(*c.node, {"", "", c.line, "}"}, 3)) << run.errorText();
        c.node->Display(1);
        EXPECT_TRUE(run.hooks.runtimeErrors.empty()) << "Display reports nothing";
        FakeContext ctx;
        EXPECT_FALSE(c.node->Interpret(ctx));
        const std::vector<RecordingRunHooks::Report> expected = {
            {"[Internal Error!] This statement cannot run yet.", 3}};
        EXPECT_EQ(run.hooks.runtimeErrors, expected);
        // Refusing must come before any use of the context, so no call may have been recorded.
        EXPECT_TRUE(ctx.calls.empty());
    }
}

}  // namespace

// The trace line format: number column, depth, lines without a number.
#include "fakes/RecordingSeams.h"
#include "runtime/QZInterpreter.h"

#include <gtest/gtest.h>

namespace {

TEST(TraceTest, LineFormat)
{
    struct Case {
        int depth;
        int line;
        const char* expected;
    } cases[] = {
        {0, 7, "0007 text"},
        {2, 7, "0007     text"},
        {0, 0, "     text"},
        {1, 0, "       text"},
        {0, 12345, "12345 text"},
        {3, 10000, "10000       text"},
    };
    RecordingSeams seams;
    // The depth is run state shared with other tests, so it is put back at the end.
    const int depth = runState().traceDepth;
    for (const Case& c : cases) {
        runState().traceDepth = c.depth;
        QZInterpreter::TraceLine("text", c.line);
        EXPECT_EQ(seams.trace.history.back(), c.expected);
    }
    runState().traceDepth = depth;
}

TEST(TraceTest, EventsChangeTheDepthWhetherShownOrNot)
{
    for (bool shown : {false, true}) {
        RecordingSeams seams;
        seams.trace.events = shown;
        seams.trace.lines = true;
        const int depth = runState().traceDepth = 0;
        // Raises the depth to 1 even when the event is not shown, so "inside" is indented by two
        // blanks in both passes.
        QZInterpreter::TraceEventStart("ball", "normal", nullptr);
        QZInterpreter::TraceLine("inside", 3);
        QZInterpreter::IndentTrace();
        // Steps back from depth 2 to 1 before it writes, so the brace stands level with "inside".
        QZInterpreter::TraceEndIf();
        QZInterpreter::TraceEventEnd("ball", "normal");
        const std::vector<std::string> expected =
            shown ? std::vector<std::string>{"     ball.normal{", "0003   inside", "       }if", "     }ball.normal"}
                  : std::vector<std::string>{"0003   inside", "       }if"};
        EXPECT_EQ(seams.trace.history, expected) << shown;
        EXPECT_EQ(runState().traceDepth, depth);
    }
}

}  // namespace

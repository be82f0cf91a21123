// Parses script lines as one statement list and runs it against a fake context. The
// context's call list also holds the trace hooks and the reports, in the order they came.
#pragma once

#include "fakes/FakeContext.h"
#include "fakes/RecordingDialogs.h"
#include "fakes/RecordingRunHooks.h"
#include "fakes/Values.h"

#include "language/QZLExp.h"
#include "language/QZParse.h"
#include "language/SourceLines.h"
#include "runtime/QZSprite.h"

#include <memory>
#include <string>
#include <vector>

// A report ends the run, as the runtime's reporter does.
class LoggingRunHooks : public RecordingRunHooks {
public:
    explicit LoggingRunHooks(FakeContext& ctx) : ctx_(ctx) {}

    void ReportError(const std::string& message, int linenum) override
    {
        RecordingRunHooks::ReportError(message, linenum);
        ctx_.calls.push_back("ReportError " + message + " " + std::to_string(linenum));
        ctx_.running = false;
    }
    void TraceStatement(int linenum) override
    {
        ctx_.calls.push_back("TraceStatement " + std::to_string(linenum));
    }
    void TraceLine(const std::string& text, int linenum) override
    {
        ctx_.calls.push_back("TraceLine " + text + " " + std::to_string(linenum));
    }
    void IndentTrace() override { ctx_.calls.push_back("IndentTrace"); }
    void TraceEndIf() override { ctx_.calls.push_back("TraceEndIf"); }
    void PauseInterpreter() override { ctx_.calls.push_back("PauseInterpreter"); }

private:
    FakeContext& ctx_;
};

class StatementRun {
public:
    RecordingDialogs dialogs;
    FakeContext ctx;
    LoggingRunHooks hooks{ctx};
    SourceLines lines;
    QZLExp list;
    bool parsed = false;

    explicit StatementRun(std::vector<std::string> script)
    {
        lines = SourceLines(std::move(script));
        QZParse::cleanLines(lines);
        parsed = list.Parse(lines, 1, lines.upperBound());
    }

    bool interpret() { return list.Interpret(ctx); }
};

// A sprite in slot number at (x, y), as the context would hand it to a statement.
inline QZSpritePtr spriteAt(int number, double x, double y)
{
    auto sprite = std::make_shared<QZSprite>();
    sprite->CurrentNumber = number;
    sprite->x = sprite->oldX = x;
    sprite->y = sprite->oldY = y;
    return sprite;
}


// The debugger trace: lines numbered and indented by depth, written to the spy window.
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "runtime/RuntimeHooks.h"
#include "runtime/Seams.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Single-stepping: the variables are shown and the step stays inside this statement,
// windows still served, until Step, Resume or Stop. Cold, so that the statements that
// do not wait pay nothing for it.
[[gnu::cold]] void waitAtStatement()
{
    const QZContext& ctx = QZInterpreter::GlobalContext();
    std::vector<std::string> lines;
    ctx.DumpVariablesInto(lines);
    Seams::traceSink().setVariables(lines);
    RunState& run = runState();
    run.stepRelease = false;
    run.waitingForStep = true;
    while (ctx.InterpreterRunning() && !run.stepRelease)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.waitingForStep = false;
}

// The statement's own line, only when the trace shows every line: cold, as most runs do not.
[[gnu::cold]] void traceCodeLine(int linenum)
{
    QZInterpreter::TraceLine(QZInterpreter::GlobalContext().getLine(linenum), linenum);
}

// The closing line of an IF, only when the trace shows every line: cold, as most runs do not.
[[gnu::cold]] void traceEndIfLine()
{
    QZInterpreter::TraceLine("}if", 0);
}

// The event lines, only when the trace shows events; cold likewise.
[[gnu::cold]] void traceEventOpened(const std::string& className, const std::string& eventName,
                                    const QZLValue& tag)
{
    const std::string tagText = tag ? tag->toString() : "";
    const std::string opened = tagText.empty() ? "{" : "{ ; tag = " + tagText;
    QZInterpreter::TraceLine(className + "." + eventName + opened, 0);
}

[[gnu::cold]] void traceEventClosed(const std::string& className, const std::string& eventName)
{
    QZInterpreter::TraceLine("}" + className + "." + eventName, 0);
}

}  // namespace

void RuntimeHooks::TraceLine(const std::string& text, int linenum)
{
    const std::size_t depth = static_cast<std::size_t>(std::max(0, runState().traceDepth));
    std::string line;
    if (linenum != 0) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d", linenum);
        line = number + std::string(2 * depth + 1, ' ');
    } else {
        line = std::string(2 * depth + 5, ' ');
    }
    Seams::traceSink().addHistoryLine(line + text);
}

void RuntimeHooks::IndentTrace()
{
    ++runState().traceDepth;
}

void RuntimeHooks::TraceEndIf()
{
    --runState().traceDepth;
    if (Seams::traceSink().ShowEveryLineOfCode())
        traceEndIfLine();
}

void RuntimeHooks::TraceStatement(int linenum)
{
    if (QZ::spyMode != 1)
        return;
    TraceSink& sink = Seams::traceSink();
    if (sink.ShowEveryLineOfCode())
        traceCodeLine(linenum);
    const QZContext& ctx = QZInterpreter::GlobalContext();
    sink.showState(ctx.getState(), ctx.getSubState());
    if (runState().stepMode)
        waitAtStatement();
}

namespace QZInterpreter {

bool waitingForStep()
{
    const RunState& run = runState();
    return run.waitingForStep && !run.stepRelease;
}

void TraceNewState()
{
    const QZContext& ctx = GlobalContext();
    QZInterpreter::TraceLine("New State: State=" + ctx.getState() + " SubState=" + ctx.getSubState(), 0);
}

void TraceEventStart(const std::string& className, const std::string& eventName, const QZLValue& tag)
{
    if (Seams::traceSink().ShowEvents())
        traceEventOpened(className, eventName, tag);
    ++runState().traceDepth;
}

void TraceEventEnd(const std::string& className, const std::string& eventName)
{
    --runState().traceDepth;
    if (Seams::traceSink().ShowEvents())
        traceEventClosed(className, eventName);
}

}  // namespace QZInterpreter

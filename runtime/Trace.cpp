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

// The step stays inside this statement, windows still served, until Step, Resume or Stop.
void waitForStepRelease()
{
    const QZContext& ctx = QZInterpreter::GlobalContext();
    RunState& run = runState();
    run.waitingForStep = true;
    while (ctx.InterpreterRunning() && !run.stepRelease)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.waitingForStep = false;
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
        TraceLine("}if", 0);
}

void RuntimeHooks::TraceStatement(int linenum)
{
    if (QZ::spyMode != 1)
        return;
    QZContext& ctx = QZInterpreter::GlobalContext();
    TraceSink& sink = Seams::traceSink();
    if (sink.ShowEveryLineOfCode())
        TraceLine(ctx.getLine(linenum), linenum);
    sink.showState(ctx.getState(), ctx.getSubState());
    if (!runState().stepMode)
        return;
    std::vector<std::string> lines;
    ctx.DumpVariablesInto(lines);
    sink.setVariables(lines);
    runState().stepRelease = false;
    waitForStepRelease();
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
    if (Seams::traceSink().ShowEvents()) {
        const std::string tagText = tag ? tag->toString() : "";
        const std::string opened = tagText.empty() ? "{" : "{ ; tag = " + tagText;
        QZInterpreter::TraceLine(className + "." + eventName + opened, 0);
    }
    ++runState().traceDepth;
}

void TraceEventEnd(const std::string& className, const std::string& eventName)
{
    --runState().traceDepth;
    if (Seams::traceSink().ShowEvents())
        QZInterpreter::TraceLine("}" + className + "." + eventName, 0);
}

}  // namespace QZInterpreter

// The one context, the installing of the run's hooks, and the error reporters that end a run.
#include "runtime/QZInterpreter.h"

#include "platform/Dialogs.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/RuntimeHooks.h"
#include "runtime/Seams.h"

namespace QZInterpreter {

QZContext& GlobalContext()
{
    static QZContext* context = new QZContext;  // lives as long as the program
    return *context;
}

void installRunHooks()
{
    static RuntimeHooks hooks;
    setRunHooks(&hooks);
}

}  // namespace QZInterpreter

namespace {

// True when this is the run's first error; later ones are the same failure unwinding.
bool firstError()
{
    RunState& run = runState();
    if (run.errorReported)
        return false;
    run.errorReported = true;
    return true;
}

}  // namespace

void RuntimeHooks::ReportError(const std::string& message, int linenum)
{
    if (!firstError())
        return;
    RunState& run = runState();
    run.messageBoxOpen = true;
    dialogs().messageBox(message + QZ::NL + "(line " + std::to_string(linenum) + ")");
    run.messageBoxOpen = false;
    run.lastErrorLine = linenum;
    run.lastErrorMessage = message;
    QZ::StopOnError();
}

void RuntimeHooks::parseError(const std::string& text, int lineIndex)
{
    if (!firstError())
        return;
    RunState& run = runState();
    run.lastErrorLine = lineIndex;
    run.lastErrorMessage = text;
    Seams::parseError().unload();
    Seams::parseError().show(text);
    QZ::StopOnError();
}

void QZInterpreter::clearErrorReported()
{
    runState().errorReported = false;
}

bool QZInterpreter::reportInProgress()
{
    return runState().messageBoxOpen;
}

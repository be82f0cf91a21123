// The one context and the run's flags, and the error reporters that end a run.
#include "runtime/QZInterpreter.h"

#include "platform/Dialogs.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/RuntimeHooks.h"
#include "runtime/Seams.h"

namespace QZInterpreter {

std::string lastErrorMessage;
int lastErrorLine = 0;
bool codeEditorWasVisible = false;
bool stepMode = false;
bool stepRelease = false;
int traceDepth = 0;
bool stopInProgress = false;

QZContext& GlobalContext()
{
    static QZContext* context = new QZContext;  // lives as long as the program
    return *context;
}

}  // namespace QZInterpreter

namespace {

bool errorReported = false;
bool messageBoxOpen = false;

// Installed before main runs, so every statement reports to the runtime.
RuntimeHooks hooks;
const bool installed = (setRunHooks(&hooks), true);

// True when this is the run's first error; later ones are the same failure unwinding.
bool firstError()
{
    if (errorReported)
        return false;
    errorReported = true;
    return true;
}

}  // namespace

void RuntimeHooks::ReportError(const std::string& message, int linenum)
{
    if (!firstError())
        return;
    messageBoxOpen = true;
    dialogs().messageBox(message + QZ::NL + "(line " + std::to_string(linenum) + ")");
    messageBoxOpen = false;
    QZInterpreter::lastErrorLine = linenum;
    QZInterpreter::lastErrorMessage = message;
    QZ::StopOnError();
}

void RuntimeHooks::parseError(const std::string& text, int lineIndex)
{
    if (!firstError())
        return;
    QZInterpreter::lastErrorLine = lineIndex;
    QZInterpreter::lastErrorMessage = text;
    Seams::parseError().unload();
    Seams::parseError().show(text);
    QZ::StopOnError();
}

void QZInterpreter::clearErrorReported()
{
    errorReported = false;
}

bool QZInterpreter::reportInProgress()
{
    return messageBoxOpen;
}

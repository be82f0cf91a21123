// What the statement tree needs from run control: the run-time error reporter, the
// debugger trace and single-step mode, and the hand-over of a parse error. The runtime
// installs its own; tests install a recorder.
#pragma once

#include <string>

class QZLRunHooks {
public:
    virtual ~QZLRunHooks() = default;
    // Shows the message with its line and ends the run.
    virtual void ReportError(const std::string& message, int linenum) = 0;
    // Shows the finished parse-error text and ends the run at lineIndex.
    virtual void parseError(const std::string& text, int lineIndex) = 0;
    // The per-statement trace; while single-stepping it waits for Step, Resume or Stop.
    // Hooks that only collect errors keep these doing nothing.
    virtual void TraceStatement(int /*linenum*/) {}
    virtual void TraceLine(const std::string& /*text*/, int /*linenum*/) {}
    virtual void IndentTrace() {}
    virtual void TraceEndIf() {}
    virtual void PauseInterpreter() {}
};

namespace RunHooksSlot {
// The installed hooks, or else a reporter to standard error; never null.
extern QZLRunHooks* inUse;
}  // namespace RunHooksSlot

// Inline, as every traced statement goes through it.
inline QZLRunHooks& runHooks()
{
    return *RunHooksSlot::inUse;
}
// nullptr goes back to the reporter to standard error.
void setRunHooks(QZLRunHooks* installed);

namespace QZInterpreter {
inline void ReportError(const std::string& message, int linenum)
{
    runHooks().ReportError(message, linenum);
}
inline void TraceStatement(int linenum)
{
    runHooks().TraceStatement(linenum);
}
inline void TraceLine(const std::string& text, int linenum)
{
    runHooks().TraceLine(text, linenum);
}
inline void IndentTrace()
{
    runHooks().IndentTrace();
}
inline void TraceEndIf()
{
    runHooks().TraceEndIf();
}
inline void PauseInterpreter()
{
    runHooks().PauseInterpreter();
}
}  // namespace QZInterpreter

// The run's mutable state in one place: what run control, the trace, the error reporters
// and the parser remember between the calls of one run. It lives with the statement tree
// because the parse, the run's first step, keeps its block depth here too.
#pragma once

#include <string>

struct RunState {
    // Run control
    bool runProgramActive = false;  // RunProgram is on the stack: a second Play does nothing
    bool stepMode = false;          // single-stepping: each statement waits for Step
    bool stepRelease = false;       // Step, Resume or Stop lets the waiting statement go
    bool waitingForStep = false;    // a statement waits in its trace for stepRelease
    bool stopInProgress = false;
    bool stopPending = false;  // a stop made while single-stepping waits for HaltMeAgain
    // The error reporters: a run shows one error at most
    bool errorReported = false;
    bool messageBoxOpen = false;  // a run-time error's message box is open
    std::string lastErrorMessage;
    int lastErrorLine = 0;
    bool codeEditorWasVisible = false;  // when the run began: the error stop shows it again
    // The trace and the parser
    int traceDepth = 0;
    int blockDepth = 0;  // blocks the parser is inside of

    // Everything as at the program's start.
    void reset() { *this = RunState(); }
};

// The one run state of the program, read on every statement: at namespace scope, so no
// guard of a function's static stands in the way.
inline RunState theRunState;

inline RunState& runState()
{
    return theRunState;
}

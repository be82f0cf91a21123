// Run control, the debugger trace and the run-time error reporter: the runtime's
// connection to the user. ReportError, TraceStatement, TraceLine, IndentTrace, TraceEndIf
// and PauseInterpreter are declared with the statement tree's hooks and served here; what
// they remember between calls is in runState().
#pragma once

#include "language/QZLRunHooks.h"
#include "language/QZLValueExp.h"
#include "language/RunState.h"

#include <QTimer>

#include <cstdint>
#include <string>

class QZContext;

namespace QZInterpreter {

QZContext& GlobalContext();

// Each program's start: from here on every statement reports to run control.
void installRunHooks();

void TraceNewState();
// The tag's text is made only when the trace shows events.
void TraceEventStart(const std::string& className, const std::string& eventName, const QZLValue& tag);
void TraceEventEnd(const std::string& className, const std::string& eventName);

void RunProgram(const std::string& Code, int mode);
void StepInterpreter();
void ResumeInterpreter();
void StopProgram();
void ResetRunButtons();
// The game timer's interval from the workbench's speed: 60000 / frames per minute ms.
void setGameTimerInterval();

// A statement waits in single-step mode for Step, Resume or Stop.
bool waitingForStep();

// The game window's timer tick: one step, never two at once, nothing after a stop.
void GameTimer_Timer();

// The workbench's 200 ms one-shot timer that repeats a stop made while single-stepping.
QTimer& HaltMeAgain();

// World to display pixels, halves to even; false when the pixel does not fit an int.
bool WorldToScreenX(double x, std::int32_t& pixel);
bool WorldToScreenY(double y, std::int32_t& pixel);

}  // namespace QZInterpreter

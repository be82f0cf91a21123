/*
 * Drives a game through the one global interpreter: start launches the code and each step delivers
 * a timer tick. Both finish in runGoesOn, which turns a captured report or a stopped interpreter
 * into false and an error text.
 */
#include "bench/CoreRun.h"

#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"

CoreRun::CoreRun(const BenchFolder& folder, bool showMap)
    : selected(folder), capture(silentTrace, showMap)
{
}

CoreRun::~CoreRun()
{
    // The interpreter outlives this object, so a live run is stopped while the capture and the
    // selected game still exist.
    if (context().InterpreterRunning())
        QZInterpreter::StopProgram();
}

QZContext& CoreRun::context()
{
    return QZInterpreter::GlobalContext();
}

bool CoreRun::start(const std::string& code, std::string& error)
{
    QZInterpreter::RunProgram(code, 1);
    return runGoesOn(error);
}

bool CoreRun::step(std::string& error)
{
    QZInterpreter::GameTimer_Timer();
    return runGoesOn(error);
}

bool CoreRun::runGoesOn(std::string& error) const
{
    // Parse errors are looked at first, and a report counts as failure even if the interpreter is
    // still running.
    for (const auto* reports : {&capture.parseErrors(), &capture.messages()})
        if (!reports->empty()) {
            error = reports->front();
            return false;
        }
    if (!context().InterpreterRunning()) {
        error = "the run stopped";
        return false;
    }
    return true;
}

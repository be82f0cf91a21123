// The runtime's side of the statement tree's hooks, and the pieces of run control that
// the error stop shares. Not for windows: they use QZInterpreter.h.
#pragma once

#include "language/QZLRunHooks.h"

#include <string>

class RuntimeHooks final : public QZLRunHooks {
public:
    void ReportError(const std::string& message, int linenum) override;
    void parseError(const std::string& text, int lineIndex) override;
    void TraceStatement(int linenum) override;
    void TraceLine(const std::string& text, int linenum) override;
    void IndentTrace() override;
    void TraceEndIf() override;
    void PauseInterpreter() override;
};

namespace QZInterpreter {

// A run shows one error at most: whatever else fails while it unwinds stays quiet.
void clearErrorReported();
// The game window closes and its timer stops.
void unloadGameWindow();
// A run-time error's message box is open.
bool reportInProgress();

}  // namespace QZInterpreter

// A statement's run-time error: reported at the statement's line, which ends the run,
// and always false, so the statement can return it.
#pragma once

#include "language/QZLRunHooks.h"

#include <string>

inline bool runError(const std::string& message, int linenum)
{
    QZInterpreter::ReportError(message, linenum);
    return false;
}

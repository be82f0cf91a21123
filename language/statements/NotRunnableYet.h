// The statements parse in full before the runtime they act on exists; until then running
// one stops the run with an internal error at its line.
#pragma once

#include "language/QZLRunHooks.h"

inline bool notRunnableYet(int linenum)
{
    QZInterpreter::ReportError("[Internal Error!] This statement cannot run yet.", linenum);
    return false;
}

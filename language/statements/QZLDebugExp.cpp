// PAUSE: the word alone; anything after it on the line is ignored.
#include "language/statements/QZLDebugExp.h"

#include "language/QZLRunHooks.h"
#include "language/statements/StatementLine.h"

bool QZLDebugExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    debugCommand = StatementLine(rawCode, curIndex).nextWord();
    linenum = curIndex;
    ++curIndex;
    return true;
}

// Not traced and never waits itself: the next traced statement is the first to wait.
bool QZLDebugExp::Interpret(QZLContext&)
{
    std::string row;
    for (int i = 0; i < 19; ++i)
        row += "\\/";
    QZInterpreter::TraceLine(row, 0);
    QZInterpreter::TraceLine("     PAUSE REQUESTED AT LINE " + std::to_string(linenum), 0);
    QZInterpreter::PauseInterpreter();
    return true;
}

void QZLDebugExp::Display(int) const {}

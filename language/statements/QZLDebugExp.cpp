// PAUSE: the word alone; anything after it on the line is ignored.
#include "language/statements/QZLDebugExp.h"

#include "language/statements/DebugDump.h"
#include "language/statements/NotRunnableYet.h"
#include "language/statements/StatementLine.h"

bool QZLDebugExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    debugCommand = StatementLine(rawCode, curIndex).nextWord();
    linenum = curIndex;
    ++curIndex;
    return true;
}

bool QZLDebugExp::Interpret(QZLContext&)
{
    return notRunnableYet(linenum);
}

void QZLDebugExp::Display(int n) const
{
    dumpLine(n, {debugCommand});
}

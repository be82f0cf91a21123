// SETSTATE: only the state's name is read here; whether such a state exists is known
// when the step applies the change.
#include "language/statements/QZLSetStateExp.h"

#include "language/QZLContext.h"
#include "language/QZLRunHooks.h"
#include "language/statements/StatementLine.h"

bool QZLSetStateExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    StatementLine line(rawCode, curIndex);
    line.nextWord();  // "setstate"
    statelabel = line.nextWord();
    if (statelabel.empty())
        return line.fail("This setstate instruction doesn't say what state to go to!");
    linenum = curIndex;
    ++curIndex;
    return true;
}

// Only records the state; the step switches at its end.
bool QZLSetStateExp::Interpret(QZLContext& ctx)
{
    QZInterpreter::TraceStatement(linenum);
    return ctx.setState(statelabel, linenum);
}

void QZLSetStateExp::Display(int) const {}

// SET and CHANGE: a variable reference and one operand, worded by the verb in messages.
#include "language/statements/QZLMutateExp.h"

#include "language/statements/DebugDump.h"
#include "language/statements/NotRunnableYet.h"
#include "language/statements/StatementLine.h"

bool QZLMutateExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    StatementLine line(rawCode, curIndex);
    verb = line.nextWord();

    const std::string variable = line.nextWord();
    if (variable.empty())
        return line.fail("You didn't specify a variable to " + verb + " in this statement.");
    if (!targetVar.Parse(variable))
        return line.fail("I don't understand the variable name (" + variable + ") in this " + verb +
                         " statement.");

    const std::string value = line.nextWord();
    if (value.empty())
        return line.fail("You didn't specify a value in this " + verb + " statement.");
    if (!newValue.Parse(value))
        return line.fail("I don't understand the value (" + value + ") in this " + verb +
                         " statement.");

    linenum = curIndex;
    ++curIndex;
    return true;
}

bool QZLMutateExp::Interpret(QZLContext&)
{
    return notRunnableYet(linenum);
}

void QZLMutateExp::Display(int n) const
{
    dumpLine(n, {verb, targetVar.toString(), operandText(newValue)});
}

// SET and CHANGE: a variable reference and one operand, worded by the verb in messages.
#include "language/statements/QZLMutateExp.h"

#include "language/QZLContext.h"
#include "language/statements/RunError.h"
#include "language/statements/StatementLine.h"

namespace {

// The operand is evaluated into a local value first, so an operand that fails stops the statement
// before the variable is touched.
bool runSet(const QZLMutateExp& node, QZLContext& ctx)
{
    QZLValue value;
    if (!node.newValue.evaluateInto(ctx, value, node.linenum))
        return false;
    if (ctx.setVariable(node.targetVar, value))
        return true;
    // The variable's kind alone says which value did not fit.
    return runError(node.targetVar.vartype == QZLVarExp::CounterVariable
                        ? "You put a text value into a counter variable!"
                        : "You put a number value into a text variable!",
                    node.linenum);
}

// CHANGE never makes a variable: only a counter that was set can change.
bool runChange(const QZLMutateExp& node, QZLContext& ctx)
{
    // The variable's kind is tested before the operand is evaluated, so CHANGE on a text variable
    // gives this error whatever its operand is.
    if (node.targetVar.vartype == QZLVarExp::TextVariable)
        return runError("Change does not work on text variables!", node.linenum);
    const QZLValueExp* amount = node.newValue.evaluate(ctx, node.linenum);
    if (!amount)
        return false;
    if (amount->getType() != QZLValueExp::QZReal)
        return runError("Change does not work with anything except numbers!", node.linenum);
    // The amount is known to be a number here, so a false return is reported as a counter that has
    // no value yet.
    if (ctx.changeVariable(node.targetVar, *amount))
        return true;
    return runError("You used change on a counter you have not set yet!", node.linenum);
}

}  // namespace

bool QZLMutateExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    StatementLine line(rawCode, curIndex);
    verb = line.nextWord();
    // The match is exact: any first word other than "set" leaves isSet false and sends Interpret
    // to runChange.
    isSet = verb == "set";

    const std::string_view variable = line.nextWord();
    if (variable.empty())
        return line.fail("You didn't specify a variable to " + verb + " in this statement.");
    if (!targetVar.Parse(variable))
        return line.fail("I don't understand the variable name (" + std::string(variable) + ") in this " + verb +
                         " statement.");

    const std::string_view value = line.nextWord();
    if (value.empty())
        return line.fail("You didn't specify a value in this " + verb + " statement.");
    if (!newValue.Parse(value))
        return line.fail("I don't understand the value (" + std::string(value) + ") in this " + verb +
                         " statement.");

    // The line number is kept before the index moves on: a statement at index 12 keeps linenum 12
    // and leaves curIndex at 13. The failing returns above leave curIndex on the statement's own
    // line.
    linenum = curIndex;
    ++curIndex;
    return true;
}

// The trace comes first, so a statement that then fails has already been traced.
bool QZLMutateExp::Interpret(QZLContext& ctx)
{
    QZInterpreter::TraceStatement(linenum);
    return isSet ? runSet(*this, ctx) : runChange(*this, ctx);
}

void QZLMutateExp::Display(int) const {}

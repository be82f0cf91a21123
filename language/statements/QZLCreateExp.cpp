// CREATE: eight operands on one line, read in the order they are written and evaluated
// with the graphic last.
#include "language/statements/QZLCreateExp.h"

#include "language/QZLContext.h"
#include "language/statements/RunError.h"
#include "language/statements/StatementLine.h"

namespace {

struct CreateOperand {
    QZLSimpleExp QZLCreateExp::*field;
    const char* missing;  // for a word that is missing or is no operand
};

constexpr CreateOperand createOperands[] = {
    {&QZLCreateExp::classname, "This create instruction does not contain a class name!"},
    {&QZLCreateExp::tag, "This create instruction doesn't have a tag."},
    {&QZLCreateExp::Graphic, "This create instruction doesn't have a sprite graphic."},
    {&QZLCreateExp::Direction, "This create instruction doesn't specify an initial direction."},
    {&QZLCreateExp::speed, "This create instruction doesn't specify an initial speed."},
    {&QZLCreateExp::x, "This create instruction doesn't specify an initial x position.  "
                       "(This might mean you forgot a different argument earlier on.)"},
    {&QZLCreateExp::y, "This create instruction doesn't specify an initial y position.  "
                       "(This might mean you forgot a different argument earlier on.)"},
    {&QZLCreateExp::z, "This create instruction doesn't specify an initial z position.  "
                       "(This might mean you forgot a different argument earlier on.)"},
};

// The numbers of the new sprite, in the order they are evaluated and handed on.
struct NumberOperand {
    QZLSimpleExp QZLCreateExp::*field;
    const char* what;  // as the message names it
};

constexpr NumberOperand numberOperands[] = {
    {&QZLCreateExp::Direction, "initial direction"},
    {&QZLCreateExp::speed, "initial speed"},
    {&QZLCreateExp::x, "initial x position"},
    {&QZLCreateExp::y, "initial y position"},
    {&QZLCreateExp::z, "initial z position"},
};
constexpr int numberCount = sizeof numberOperands / sizeof numberOperands[0];

bool evaluateClass(const QZLCreateExp& node, QZLContext& ctx, QZLValue& value)
{
    if (!node.classname.evaluateInto(ctx, value, node.linenum))
        return false;
    if (value->getType() != QZLValueExp::QZClass)
        return runError("When I got the value of " + node.classname.toString() +
                            ", I expected a class name but got " + value->toString(),
                        node.linenum);
    if (!ctx.knownClass(value->getclassnameVal()))
        return runError("You tried to make a sprite of class " + value->toString() +
                            ", but there is no class of this type!",
                        node.linenum);
    return true;
}

bool evaluateNumbers(const QZLCreateExp& node, QZLContext& ctx, double (&numbers)[numberCount])
{
    for (int i = 0; i < numberCount; ++i) {
        QZLValue value;
        if (!(node.*numberOperands[i].field).evaluateInto(ctx, value, node.linenum))
            return false;
        if (value->getType() != QZLValueExp::QZReal)
            return runError(std::string("While trying to set the ") + numberOperands[i].what +
                                " for a sprite, I expected a counter or a number but got the value " +
                                value->toString(),
                            node.linenum);
        numbers[i] = value->getRealVal();
    }
    return true;
}

}  // namespace

bool QZLCreateExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    StatementLine line(rawCode, curIndex);
    line.nextWord();  // "create"
    // An empty word goes to the operand too, which refuses it.
    for (const CreateOperand& operand : createOperands)
        if (!(this->*operand.field).Parse(line.nextWord()))
            return line.fail(operand.missing);
    linenum = curIndex;
    ++curIndex;
    return true;
}

// Not traced: a CREATE never waits in single-step mode. An operand that failed has
// reported, so CREATE adds no message of its own then.
bool QZLCreateExp::Interpret(QZLContext& ctx)
{
    QZLValue classValue;
    QZLValue tagValue;
    double numbers[numberCount];
    QZLValue graphicValue;
    if (!evaluateClass(*this, ctx, classValue) || !tag.evaluateInto(ctx, tagValue, linenum) ||
        !evaluateNumbers(*this, ctx, numbers) ||
        !Graphic.evaluateInto(ctx, graphicValue, linenum))
        return false;
    if (graphicValue->getType() != QZLValueExp::QZText)
        return runError("@@@", linenum);
    if (ctx.createSprite(classValue->getclassnameVal(), tagValue, numbers[0], numbers[1],
                         numbers[2], numbers[3], numbers[4], graphicValue->getStringVal()))
        return true;
    // A refused create event has been reported and has ended the run; a missing graphic
    // has not.
    if (!ctx.InterpreterRunning())
        return false;
    return runError("Could not find sprite graphic named " + graphicValue->toBasicString(), linenum);
}

void QZLCreateExp::Display(int) const {}

// CREATE: eight operands on one line, read in the order they are written.
#include "language/statements/QZLCreateExp.h"

#include "language/statements/DebugDump.h"
#include "language/statements/NotRunnableYet.h"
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

bool QZLCreateExp::Interpret(QZLContext&)
{
    return notRunnableYet(linenum);
}

void QZLCreateExp::Display(int n) const
{
    dumpLine(n, {"create", operandText(classname), operandText(tag), operandText(Graphic),
                 operandText(Direction), operandText(speed), operandText(x), operandText(y),
                 operandText(z)});
}

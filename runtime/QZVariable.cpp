// A script variable: its line in the spy window and the two setters that keep varType.
#include "runtime/QZVariable.h"

namespace {
constexpr std::size_t ReferenceColumns = 19;
}

std::string QZVariable::toString() const
{
    // Left-aligned in 19 columns; a longer reference is shown whole, not cut.
    std::string reference = varName.toString();
    if (reference.size() < ReferenceColumns)
        reference.resize(ReferenceColumns, ' ');
    return reference + "=" + varValue->toString();
}

void QZVariable::setValue(const QZLValue& v)
{
    varValue = v;
    varType = v->getType();
}

void QZVariable::setName(const QZLVarExp& var)
{
    varName = var;
    varType = var.vartype;
}

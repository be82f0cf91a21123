// A script variable: its line in the spy window and the setters that keep varType.
#include "runtime/QZVariable.h"

#include <memory>
#include <utility>

namespace {

constexpr std::size_t ReferenceColumns = 19;

// to = from; a text is copied only where either holds one, as most values are numbers.
void copyValue(QZLValueExp& to, const QZLValueExp& from)
{
    to.which = from.which;
    to.realVal = from.realVal;
    if (!to.stringVal.empty() || !from.stringVal.empty())
        to.stringVal = from.stringVal;
    if (!to.classnameVal.empty() || !from.classnameVal.empty())
        to.classnameVal = from.classnameVal;
}

}  // namespace

std::string QZVariable::toString() const
{
    // Left-aligned in 19 columns; a longer reference is shown whole, not cut.
    std::string reference = varName.toString();
    if (reference.size() < ReferenceColumns)
        reference.resize(ReferenceColumns, ' ');
    return reference + "=" + varValue->toString();
}

// A value the variable alone holds takes the new one in, which spares an allocation at
// every SET and CHANGE of a game's loop; a shared one is never changed.
QZLValueExp* QZVariable::unsharedValue()
{
    // Every value is made as a changeable object and only handed out as a constant one.
    return varValue.use_count() == 1 ? const_cast<QZLValueExp*>(varValue.get()) : nullptr;
}

void QZVariable::setValue(const QZLValue& v)
{
    varType = v->getType();
    if (varValue == v)
        return;
    if (QZLValueExp* own = unsharedValue())
        copyValue(*own, *v);
    else
        varValue = v;
}

void QZVariable::setNumber(double d)
{
    varType = QZLValueExp::QZReal;
    if (QZLValueExp* own = unsharedValue()) {
        own->Double2QZReal(d);
        return;
    }
    auto number = std::make_shared<QZLValueExp>();
    number->Double2QZReal(d);
    varValue = std::move(number);
}

void QZVariable::setName(const QZLVarExp& var)
{
    varName = var;
    varType = var.vartype;
}

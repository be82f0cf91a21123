// One script variable: its kind, the reference that first set it and its shared value.
#pragma once

#include "language/QZLValueExp.h"
#include "language/QZLVarExp.h"

#include <string>

class QZVariable {
public:
    int varType = 0;
    QZLValue varValue;
    QZLVarExp varName;

    // "counter$lives      =3": the reference padded to 19 columns, never cut.
    std::string toString() const;
    bool isCounter() const { return varType == QZLVarExp::CounterVariable; }
    bool isText() const { return varType == QZLVarExp::TextVariable; }
    const QZLValue& getValue() const { return varValue; }
    void setValue(const QZLValue& v);
    // The counter's value becomes the number d.
    void setNumber(double d);
    void setName(const QZLVarExp& var);

private:
    // The value's object when nobody else holds it, so that it may change without any
    // value handed out changing; nullptr while it is shared.
    QZLValueExp* unsharedValue();
};

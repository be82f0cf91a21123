// One operand: a variable, a literal, an object property, random(a,b) or a bare word
// (a class name). An operand is always one word of its line.
#pragma once

#include "language/QZLObjectExp.h"
#include "language/QZLValueExp.h"
#include "language/QZLVarExp.h"
#include "language/SpriteProperty.h"

#include <memory>
#include <string>
#include <string_view>

class QZLContext;

class QZLSimpleExp {
public:
    enum Kind { None = 0, Variable = 1, Literal = 2, Property = 3, Random = 4, BareWord = 5 };

    int operandKind = None;
    QZLVarExp varExp;
    std::shared_ptr<QZLValueExp> valueExp;
    QZLObjectExp objectExp;
    std::string propertyName;
    SpriteProperty spriteProperty = SpriteProperty::None;  // of a sprite's property
    std::unique_ptr<QZLSimpleExp> randomLow;
    std::unique_ptr<QZLSimpleExp> randomHigh;

    bool Parse(std::string_view s);
    // On true x holds the value; on false x is left as it was and the failure has been
    // reported, so a statement only stops.
    bool evaluateInto(QZLContext& ctx, QZLValue& x, int linenum) const;
    // The value where it is, for a statement that uses it at once and keeps nothing: valid
    // until this operand is evaluated again or a variable changes. nullptr when the failure
    // has been reported.
    const QZLValueExp* evaluate(QZLContext& ctx, int linenum) const;
    std::string toString() const;

private:
    bool evaluateProperty(QZLContext& ctx, int linenum) const;

    // A property's last value, filled again when nobody holds it any more.
    mutable std::shared_ptr<QZLValueExp> propertyValue;
    mutable QZLValue drawn;  // what evaluate last drew, for random(a,b)
};

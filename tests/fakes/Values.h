// Script values made in tests: a number, a text.
#pragma once

#include "language/QZLValueExp.h"

#include <memory>
#include <string>

inline QZLValue numberValue(double d)
{
    auto value = std::make_shared<QZLValueExp>();
    value->Double2QZReal(d);
    return value;
}

inline QZLValue textValue(const std::string& s)
{
    auto value = std::make_shared<QZLValueExp>();
    value->String2QZText(s);
    return value;
}

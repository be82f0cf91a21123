// The interpreter context as the statement tree sees it. The runtime's QZContext
// implements it; tests use a recording fake.
#pragma once

#include "language/QZLValueExp.h"

#include <string>

class QZLVarExp;

class QZLContext {
public:
    virtual ~QZLContext() = default;

    // Fills value with property of the object ("me", "it", "game", "keyboard", "mouse",
    // "joystick"); reports what it does not serve itself.
    virtual bool getProperty(const std::string& object, const std::string& property,
                             QZLValueExp& value, int linenum) = 0;
    // The value object the variable holds, shared; false when it was never set.
    virtual bool getVariable(const QZLVarExp& var, QZLValue& value, int linenum) = 0;
};

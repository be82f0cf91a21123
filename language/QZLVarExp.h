// A reference to a script variable: "counter$" or "text$" and a name. Type and name
// together identify the variable.
#pragma once

#include "language/QZLValueExp.h"

#include <string>
#include <string_view>

class QZLContext;

class QZLVarExp {
public:
    enum Kind { TextVariable = 1, CounterVariable = 2 };

    int vartype = 0;
    std::string varname;

    bool Parse(std::string_view s);
    std::string toString() const;
    // The stored value, shared; a variable never set is reported at linenum.
    bool evaluateInto(QZLContext& ctx, QZLValue& x, int linenum) const;
    bool sameVariable(const QZLVarExp& var) const;
};

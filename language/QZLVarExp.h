// A reference to a script variable: "counter$" or "text$" and a name. Type and name
// together identify the variable.
#pragma once

#include "language/QZLValueExp.h"

#include <cstdint>
#include <string>
#include <string_view>

class QZLContext;

class QZLVarExp {
public:
    enum Kind { TextVariable = 1, CounterVariable = 2 };

    int vartype = 0;
    std::string varname;
    // Where the run's variable store last found this variable, so that it looks the name
    // up once, not at every statement; only the store reads and writes it.
    struct StoreSlot {
        std::uint64_t store = 0;
        int index = -1;
    };
    mutable StoreSlot storeSlot;

    bool Parse(std::string_view s);
    std::string toString() const;
    // The stored value, shared; a variable never set is reported at linenum.
    bool evaluateInto(QZLContext& ctx, QZLValue& x, int linenum) const;
    bool sameVariable(const QZLVarExp& var) const;
};

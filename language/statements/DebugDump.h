// The statement tree's debug dump: each node builds its line (indent and operand texts)
// and throws it away, so the dump has no visible effect and reports nothing.
#pragma once

#include "language/QZLSimpleExp.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

// An operand a statement does not use was never parsed, and its toString would report.
inline std::string operandText(const QZLSimpleExp& operand)
{
    return operand.operandKind == QZLSimpleExp::None ? std::string() : operand.toString();
}

inline void dumpLine(int n, std::initializer_list<std::string_view> texts)
{
    std::string line(static_cast<std::size_t>(2 * std::max(n, 0)), ' ');
    for (std::string_view text : texts) {
        line += text;
        line += ' ';
    }
}

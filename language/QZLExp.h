// A statement list: the body of a block, one node per statement, dispatched at parse
// time by the statement's first word.
#pragma once

#include "language/QZLStatement.h"

#include <memory>
#include <vector>

class QZLExp {
public:
    std::vector<std::shared_ptr<QZLStatement>> exps;
    int headerLine = 0;  // the line of the (first) header of the block this list belongs to

    int numExps() const { return static_cast<int>(exps.size()); }
    bool isempty() const { return exps.empty(); }
    // Appends the statements of lines startIndex..stopIndex.
    bool Parse(const SourceLines& rawCode, int startIndex, int stopIndex);
    bool Interpret(QZLContext& ctx) const;
    void Display(int n) const;
};

using QZLExpPtr = std::shared_ptr<QZLExp>;

// PAUSE: a banner in the debugger trace, then single-step mode.
#pragma once

#include "language/QZLStatement.h"

#include <string>

class QZLDebugExp : public QZLStatement {
public:
    std::string debugCommand;
    int linenum = 0;

    bool Parse(const SourceLines& rawCode, int& curIndex) override;
    bool Interpret(QZLContext& ctx) override;
    void Display(int n) const override;
};

// SETSTATE: asks for another game state, which takes effect at the end of the step.
#pragma once

#include "language/QZLStatement.h"

#include <string>

class QZLSetStateExp : public QZLStatement {
public:
    std::string statelabel;
    int linenum = 0;

    bool Parse(const SourceLines& rawCode, int& curIndex) override;
    bool Interpret(QZLContext& ctx) override;
    void Display(int n) const override;
};

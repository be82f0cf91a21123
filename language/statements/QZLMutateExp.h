// SET and CHANGE: store a value in a variable, or add a number to a counter.
#pragma once

#include "language/QZLSimpleExp.h"
#include "language/QZLStatement.h"
#include "language/QZLVarExp.h"

#include <string>

class QZLMutateExp : public QZLStatement {
public:
    int linenum = 0;
    std::string verb;
    QZLVarExp targetVar;
    QZLSimpleExp newValue;

    bool Parse(const SourceLines& rawCode, int& curIndex) override;
    bool Interpret(QZLContext& ctx) override;
    void Display(int n) const override;

private:
    bool isSet = false;  // the verb, found when parsed: SET, else CHANGE
};

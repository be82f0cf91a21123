// IF: compares two operands with one of six operators and runs the THEN or ELSE list.
#pragma once

#include "language/QZLExp.h"
#include "language/QZLSimpleExp.h"

#include <string>

class QZLIfExp : public QZLStatement {
public:
    int linenum = 0;
    QZLSimpleExp testLeft;
    std::string testOperator;
    QZLValueExp::Comparison comparison = QZLValueExp::Comparison::Unknown;  // testOperator's
    QZLSimpleExp testRight;
    QZLExp thenExp;
    bool hasElse = false;
    QZLExp elseExp;

    bool Parse(const SourceLines& rawCode, int& curIndex) override;
    bool Interpret(QZLContext& ctx) override;
    void Display(int n) const override;
};

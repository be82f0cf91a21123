// CREATE: a new sprite of a class, with tag, graphic, direction, speed and position.
#pragma once

#include "language/QZLSimpleExp.h"
#include "language/QZLStatement.h"

class QZLCreateExp : public QZLStatement {
public:
    QZLSimpleExp classname;
    QZLSimpleExp tag;
    QZLSimpleExp Graphic;
    QZLSimpleExp Direction;
    QZLSimpleExp speed;
    QZLSimpleExp x;
    QZLSimpleExp y;
    QZLSimpleExp z;
    int linenum = 0;

    bool Parse(const SourceLines& rawCode, int& curIndex) override;
    bool Interpret(QZLContext& ctx) override;
    void Display(int n) const override;
};

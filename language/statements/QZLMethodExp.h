// The method statements: sprite moves and changes on "me" or "it", the game methods
// SETBACKGROUND, SETMAP and SETMUSIC, REBOUND and DESTROYALL.
#pragma once

#include "language/QZLObjectExp.h"
#include "language/QZLSimpleExp.h"
#include "language/QZLStatement.h"

#include <string>
#include <string_view>

class QZLMethodExp : public QZLStatement {
public:
    std::string Method;
    QZLObjectExp obj1;
    QZLObjectExp obj2;
    QZLSimpleExp value1;
    int linenum = 0;

    // A word of the method table: each one starts a method statement.
    static bool isMethodWord(std::string_view word);

    bool Parse(const SourceLines& rawCode, int& curIndex) override;
    bool Interpret(QZLContext& ctx) override;
    void Display(int n) const override;

private:
    // What the method word's row does, found when parsed.
    using Run = bool (*)(const QZLMethodExp& node, QZLContext& ctx);
    Run run = nullptr;
};

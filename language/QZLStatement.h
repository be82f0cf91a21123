// The interface every statement node meets; a statement list holds nodes of any kind
// and calls them through it.
#pragma once

class QZLContext;
class SourceLines;

class QZLStatement {
public:
    virtual ~QZLStatement() = default;
    // Reads the statement starting on line curIndex and leaves curIndex on the first line
    // after what it consumed. False after reporting through QZParse::parseError.
    virtual bool Parse(const SourceLines& rawCode, int& curIndex) = 0;
    // True: go on with the next statement. False: stop the enclosing block.
    virtual bool Interpret(QZLContext& ctx) = 0;
    // The node's share of the debug dump; it has no visible effect and never reports.
    // The tree's debug dump at indent level n: nothing is shown, so no node builds its text.
    virtual void Display(int n) const = 0;
};

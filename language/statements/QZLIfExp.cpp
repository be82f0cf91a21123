// IF: reads the test on its own line, then the THEN body and an optional ELSE body, each
// found by brace depth and parsed as a statement list.
#include "language/statements/QZLIfExp.h"

#include "language/QZLRunHooks.h"
#include "language/QZParse.h"
#include "language/SourceLines.h"
#include "language/statements/StatementLine.h"

#include <string_view>

namespace {

// A word in the operator's place that looks like an operator was most likely written
// against its neighbour, as in "a =b".
bool looksLikeOperator(std::string_view word)
{
    const char c = word.front();
    return c == '>' || c == '<' || c == '=' || c == '!';
}

// Left operand, operator and right operand; words after the right operand are ignored.
bool parseTest(QZLIfExp& node, StatementLine& line)
{
    const std::string_view left = line.nextWord();
    if (left.empty())
        return line.fail("I can't find the first part of the test in this if statement!");
    if (!node.testLeft.Parse(left))
        return line.fail("I don't understand the first part of the test (" + std::string(left) +
                         ") in this if statement.");

    const std::string_view op = line.nextWord();
    if (op.empty())
        return line.fail("You didn't specify an operator (e.g. =, !=, >, etc.) in this if statement.");
    node.comparison = QZLValueExp::comparisonOf(op);
    if (node.comparison == QZLValueExp::Comparison::Unknown) {
        if (looksLikeOperator(op))
            return line.fail("I don't understand the operator (" + std::string(op) +
                             ") in this if statement-- are you missing a space after the operator?");
        return line.fail("I don't understand the operator (" + std::string(op) + ") in this if statement.");
    }
    node.testOperator = op;

    const std::string_view right = line.nextWord();
    if (right.empty())
        return line.fail("I can't find the second part of the test in this if statement!");
    if (!node.testRight.Parse(right))
        return line.fail("I don't understand the second part of the test (" + std::string(right) +
                         ") in this if statement!");
    return true;
}

// The test and the chosen branch; false when an operand, the comparison or a statement of
// the branch stopped.
bool testAndRun(const QZLIfExp& node, QZLContext& ctx)
{
    const QZLValueExp* left = node.testLeft.evaluate(ctx, node.linenum);
    if (!left)
        return false;
    const QZLValueExp* right = node.testRight.evaluate(ctx, node.linenum);
    bool outcome = false;
    if (!right || !left->compareTo(*right, node.comparison, outcome, node.linenum))
        return false;
    if (outcome)
        return node.thenExp.Interpret(ctx);
    return !node.hasElse || node.elseExp.Interpret(ctx);
}

}  // namespace

bool QZLIfExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    linenum = curIndex;
    StatementLine line(rawCode, curIndex);
    line.nextWord();  // "if", as the statement list found it
    if (!parseTest(*this, line))
        return false;

    std::string openName;
    std::string closeName;
    const int endIndex = QZParse::findBlockEnd(rawCode, curIndex, openName, closeName);
    if (endIndex == -1)
        return line.fail("I can't find the end of this if statement!  You probably have unmatched braces.");

    // Held until both bodies are read, so nesting counts through THEN and ELSE alike.
    QZParse::BlockDepth depth;
    if (!depth.enter(rawCode, linenum))
        return false;
    if (!thenExp.Parse(rawCode, curIndex + 1, endIndex - 1))
        return false;
    curIndex = endIndex;

    hasElse = closeName == "else";
    if (!hasElse) {
        curIndex = endIndex + 1;
        return true;
    }
    // The closing line opens the ELSE body, as "}else{" or "} else {" does.
    const int elseEnd = QZParse::findBlockEnd(rawCode, curIndex, openName, closeName);
    if (elseEnd == -1)
        return StatementLine(rawCode, curIndex)
            .fail("I can't find the end of this else clause!  You probably have unmatched braces.");
    if (!elseExp.Parse(rawCode, curIndex + 1, elseEnd - 1))
        return false;
    curIndex = elseEnd + 1;
    return true;
}

// Every way out leaves the trace level it entered, so the depth after the IF is the
// depth before it.
bool QZLIfExp::Interpret(QZLContext& ctx)
{
    QZInterpreter::TraceStatement(linenum);
    QZInterpreter::IndentTrace();
    const bool result = testAndRun(*this, ctx);
    QZInterpreter::TraceEndIf();
    return result;
}

void QZLIfExp::Display(int n) const
{
    thenExp.Display(n + 1);
    if (hasElse)
        elseExp.Display(n + 1);
}

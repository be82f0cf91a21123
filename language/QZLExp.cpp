#include "language/QZLExp.h"

#include "language/QZParse.h"
#include "language/SourceLines.h"
#include "language/statements/QZLCreateExp.h"
#include "language/statements/QZLDebugExp.h"
#include "language/statements/QZLIfExp.h"
#include "language/statements/QZLMethodExp.h"
#include "language/statements/QZLMutateExp.h"
#include "language/statements/QZLSetStateExp.h"

#include <string_view>

namespace {

using MakeNode = std::shared_ptr<QZLStatement> (*)();

template <class Node>
std::shared_ptr<QZLStatement> make()
{
    return std::make_shared<Node>();
}

struct StatementWord {
    std::string_view word;
    MakeNode makeNode;
};

// The statement words other than the method words and the node class each one starts;
// no other word starts a statement.
constexpr StatementWord statementWords[] = {
    {"pause", make<QZLDebugExp>},   {"if", make<QZLIfExp>},
    {"create", make<QZLCreateExp>}, {"set", make<QZLMutateExp>},
    {"change", make<QZLMutateExp>}, {"setstate", make<QZLSetStateExp>},
};

MakeNode nodeFor(std::string_view word)
{
    for (const StatementWord& entry : statementWords)
        if (entry.word == word)
            return entry.makeNode;
    return QZLMethodExp::isMethodWord(word) ? make<QZLMethodExp> : nullptr;
}

}  // namespace

bool QZLExp::Parse(const SourceLines& rawCode, int startIndex, int stopIndex)
{
    int i = startIndex;
    while (i <= stopIndex) {
        const std::string& line = rawCode(i);
        if (line.empty()) {
            ++i;
            continue;
        }
        // A TAB does not end the word: only a blank does.
        std::string_view word = std::string_view(line).substr(0, line.find(' '));
        MakeNode makeNode = nodeFor(word);
        if (!makeNode) {
            QZParse::parseError("This instruction begins with \"" + std::string(word) +
                                    "\", which is a word I do not understand here.  Maybe you "
                                    "mistyped something, or it is in the wrong place.",
                                rawCode, i, -1);
            return false;
        }
        std::shared_ptr<QZLStatement> node = makeNode();
        if (!node->Parse(rawCode, i))
            return false;
        exps.push_back(std::move(node));
    }
    return true;
}

bool QZLExp::Interpret(QZLContext& ctx) const
{
    for (const std::shared_ptr<QZLStatement>& node : exps)
        if (!node->Interpret(ctx))
            return false;
    return true;
}

void QZLExp::Display(int n) const
{
    for (const std::shared_ptr<QZLStatement>& node : exps)
        node->Display(n);
}

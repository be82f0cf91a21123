#include "language/QZLExp.h"

#include "language/QZParse.h"
#include "language/SourceLines.h"
#include "language/statements/QZLCreateExp.h"
#include "language/statements/QZLDebugExp.h"
#include "language/statements/QZLIfExp.h"
#include "language/statements/QZLMethodExp.h"
#include "language/statements/QZLMutateExp.h"
#include "language/statements/QZLSetStateExp.h"

#include <iterator>
#include <string_view>
#include <utility>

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
        if (QZParse::sameWord(entry.word, word))
            return entry.makeNode;
    return QZLMethodExp::isMethodWord(word) ? make<QZLMethodExp> : nullptr;
}

// The nodes of every statement list being read, the innermost list's last. A list takes
// its nodes when it is complete, in one allocation of the right size instead of one at
// every doubling; a list read inside another stacks its nodes above the outer list's.
class ReadingNodes {
public:
    ReadingNodes() : base_(nodes().size()) {}
    ~ReadingNodes() { nodes().resize(base_); }
    ReadingNodes(const ReadingNodes&) = delete;
    ReadingNodes& operator=(const ReadingNodes&) = delete;

    void add(std::shared_ptr<QZLStatement> node) { nodes().push_back(std::move(node)); }
    void moveInto(std::vector<std::shared_ptr<QZLStatement>>& list)
    {
        std::vector<std::shared_ptr<QZLStatement>>& all = nodes();
        const auto first = all.begin() + std::ptrdiff_t(base_);
        list.insert(list.end(), std::make_move_iterator(first), std::make_move_iterator(all.end()));
        all.erase(first, all.end());
    }

private:
    static std::vector<std::shared_ptr<QZLStatement>>& nodes()
    {
        static std::vector<std::shared_ptr<QZLStatement>> stack;
        return stack;
    }

    std::size_t base_;
};

bool parseInto(ReadingNodes& reading, const SourceLines& rawCode, int startIndex, int stopIndex)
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
        reading.add(std::move(node));
    }
    return true;
}

}  // namespace

bool QZLExp::Parse(const SourceLines& rawCode, int startIndex, int stopIndex)
{
    ReadingNodes reading;
    const bool parsed = parseInto(reading, rawCode, startIndex, stopIndex);
    // After an error too: the list holds the statements read before it.
    reading.moveInto(exps);
    return parsed;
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

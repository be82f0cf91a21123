// Method statements: the 22 method words, each parsed by the operands of its family.
#include "language/statements/QZLMethodExp.h"

#include "language/statements/DebugDump.h"
#include "language/statements/NotRunnableYet.h"
#include "language/statements/StatementLine.h"

#include <string_view>

namespace {

enum class MethodFamily {
    Amount,      // object ("me" or "it"), amount
    Object,      // object ("me" or "it")
    Game,        // the word "game", value
    Rebound,     // object, object
    DestroyAll,  // no operands
};

// One row per method word; what a word does when run belongs in further columns here.
struct MethodWord {
    std::string_view word;
    MethodFamily family;
};

constexpr MethodWord methodWords[] = {
    {"moveleft", MethodFamily::Amount},
    {"moveright", MethodFamily::Amount},
    {"moveup", MethodFamily::Amount},
    {"movedown", MethodFamily::Amount},
    {"moveforward", MethodFamily::Amount},
    {"movehigher", MethodFamily::Amount},
    {"movelower", MethodFamily::Amount},
    {"changedirection", MethodFamily::Amount},
    {"setdirection", MethodFamily::Amount},
    {"setspeed", MethodFamily::Amount},
    {"changespeed", MethodFamily::Amount},
    {"move", MethodFamily::Object},
    {"unmove", MethodFamily::Object},
    {"destroy", MethodFamily::Object},
    {"hide", MethodFamily::Object},
    {"show", MethodFamily::Object},
    {"undestroy", MethodFamily::Object},
    {"setbackground", MethodFamily::Game},
    {"setmap", MethodFamily::Game},
    {"setmusic", MethodFamily::Game},
    {"rebound", MethodFamily::Rebound},
    {"destroyall", MethodFamily::DestroyAll},
};

const MethodWord* findMethod(std::string_view word)
{
    for (const MethodWord& entry : methodWords)
        if (entry.word == word)
            return &entry;
    return nullptr;
}

std::string notAnObject(const std::string& method, const std::string& word)
{
    return "When you called the " + method +
           " method, I expected it to be called on an object, but you called it on \"" + word +
           "\".";
}

// The object word of the amount and object methods; the two differ only in the message
// for a word that names no object.
bool parseSpriteObject(QZLMethodExp& node, StatementLine& line, bool amountFamily)
{
    const std::string& M = node.Method;
    const std::string word = line.nextWord();
    if (word.empty())
        return line.fail("You didn't specify what object to " + M + " in this instruction.");
    if (!node.obj1.Parse(word))
        return line.fail(amountFamily ? notAnObject(M, word) : "@@@3");
    if (!node.obj1.isSprite())
        return line.fail("Method " + M + " can only be applied to ME or IT.");
    return true;
}

bool parseAmount(QZLMethodExp& node, StatementLine& line)
{
    if (!parseSpriteObject(node, line, true))
        return false;
    const std::string word = line.nextWord();
    if (word.empty())
        return line.fail("You didn't specify an amount to " + node.Method + " by.");
    if (!node.value1.Parse(word))
        return line.fail("@@@3");
    return true;
}

bool parseGame(QZLMethodExp& node, StatementLine& line)
{
    if (line.nextWord() != "game")
        return line.fail("You have to specify object game in a " + node.Method + " instruction.");
    node.obj1.Parse("game");
    const std::string word = line.nextWord();
    if (word.empty())
        return line.fail("You didn't a value in this instruction.");
    if (!node.value1.Parse(word))
        return line.fail("@@@3");
    return true;
}

// Any of the six object names will do on either side.
bool parseRebound(QZLMethodExp& node, StatementLine& line)
{
    const std::string first = line.nextWord();
    if (first.empty())
        return line.fail("You didn't specify what object to rebound in this instruction.");
    if (!node.obj1.Parse(first))
        return line.fail(notAnObject(node.Method, first));
    const std::string second = line.nextWord();
    if (second.empty())
        return line.fail("You didn't specify what object to rebound against in this instruction.");
    if (!node.obj2.Parse(second))
        return line.fail(notAnObject(node.Method, second));
    return true;
}

bool parseOperands(QZLMethodExp& node, StatementLine& line, MethodFamily family)
{
    switch (family) {
    case MethodFamily::Amount:
        return parseAmount(node, line);
    case MethodFamily::Object:
        return parseSpriteObject(node, line, false);
    case MethodFamily::Game:
        return parseGame(node, line);
    case MethodFamily::Rebound:
        return parseRebound(node, line);
    case MethodFamily::DestroyAll:
        return true;
    }
    return true;
}

}  // namespace

bool QZLMethodExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    StatementLine line(rawCode, curIndex);
    Method = line.nextWord();
    // The statement list only hands over method words; this guards a caller that does not.
    const MethodWord* entry = findMethod(Method);
    if (!entry)
        return line.fail("[Internal Error!] Unknown method detected.");
    if (!parseOperands(*this, line, entry->family))
        return false;
    linenum = curIndex;
    ++curIndex;
    return true;
}

bool QZLMethodExp::Interpret(QZLContext&)
{
    return notRunnableYet(linenum);
}

void QZLMethodExp::Display(int n) const
{
    dumpLine(n, {Method, obj1.toString(), obj2.toString(), operandText(value1)});
}

// Method statements: the 22 method words, each parsed by the operands of its family and
// run by its row of the word table.
#include "language/statements/QZLMethodExp.h"

#include "language/QZLContext.h"
#include "language/QZLSprite.h"
#include "language/QZParse.h"
#include "language/statements/RunError.h"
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

// "me" or "it", as the statement names it; the context reports a sprite it cannot give.
QZLSprite* fetchSprite(const QZLMethodExp& node, QZLContext& ctx)
{
    return ctx.boundSprite(node.obj1, node.linenum);
}

// After a change of the sprite: the collision test when it moved in x or y, then its map
// square, so collisions queue before the map change; each stops on false.
bool afterChange(QZLContext& ctx, const QZLSprite& sprite, bool collisionTest)
{
    const int n = sprite.slotNumber();
    return (!collisionTest || ctx.CheckForCollisions(n)) && ctx.UpdateSpriteMapState(n);
}

// The amount is tested before the sprite is looked up.
template <void (QZLSprite::*operation)(double), bool collisionTest>
bool amountMethod(const QZLMethodExp& node, QZLContext& ctx)
{
    const QZLValueExp* amount = node.value1.evaluate(ctx, node.linenum);
    if (!amount)
        return false;
    if (amount->getType() != QZLValueExp::QZReal)
        return runError(node.Method + " method takes a counter or a number!", node.linenum);
    QZLSprite* sprite = fetchSprite(node, ctx);
    if (!sprite)
        return false;
    (sprite->*operation)(amount->getRealVal());
    return afterChange(ctx, *sprite, collisionTest);
}

// MOVE and UNMOVE: a move by the sprite's own speed and heading, or back.
template <void (QZLSprite::*operation)()>
bool stepMethod(const QZLMethodExp& node, QZLContext& ctx)
{
    QZLSprite* sprite = fetchSprite(node, ctx);
    if (!sprite)
        return false;
    (sprite->*operation)();
    return afterChange(ctx, *sprite, true);
}

// The sprite stays in its slot until the end of the step and gets its DESTROY event.
bool destroyMethod(const QZLMethodExp& node, QZLContext& ctx)
{
    QZLSprite* sprite = fetchSprite(node, ctx);
    if (!sprite)
        return false;
    sprite->destroy();
    return ctx.TriggerEvent(sprite->slotNumber(), "destroy", -1);
}

// HIDE, SHOW and UNDESTROY change nothing, but the sprite must exist.
bool spriteOnlyMethod(const QZLMethodExp& node, QZLContext& ctx)
{
    return fetchSprite(node, ctx) != nullptr;
}

// SETBACKGROUND and SETMAP: the context loads the file and reports what it cannot.
template <bool (QZLContext::*load)(const QZLValueExp&, int)>
bool gameMethod(const QZLMethodExp& node, QZLContext& ctx)
{
    const QZLValueExp* value = node.value1.evaluate(ctx, node.linenum);
    return value && (ctx.*load)(*value, node.linenum);
}

// Words the language accepts without an effect: SETMUSIC (there is no music),
// SETDIRECTION, REBOUND and DESTROYALL. Their operands are not evaluated.
bool noEffect(const QZLMethodExp&, QZLContext&)
{
    return true;
}

// One row per method word: its operands and what it does when run.
struct MethodWord {
    std::string_view word;
    MethodFamily family;
    bool (*run)(const QZLMethodExp& node, QZLContext& ctx);
};

constexpr MethodWord methodWords[] = {
    {"moveleft", MethodFamily::Amount, amountMethod<&QZLSprite::moveLeft, true>},
    {"moveright", MethodFamily::Amount, amountMethod<&QZLSprite::moveright, true>},
    {"moveup", MethodFamily::Amount, amountMethod<&QZLSprite::moveUp, true>},
    {"movedown", MethodFamily::Amount, amountMethod<&QZLSprite::moveDown, true>},
    {"moveforward", MethodFamily::Amount, amountMethod<&QZLSprite::moveforward, true>},
    {"movehigher", MethodFamily::Amount, amountMethod<&QZLSprite::moveHigher, false>},
    {"movelower", MethodFamily::Amount, amountMethod<&QZLSprite::moveLower, false>},
    {"changedirection", MethodFamily::Amount, amountMethod<&QZLSprite::changeDirection, false>},
    {"setdirection", MethodFamily::Amount, noEffect},
    {"setspeed", MethodFamily::Amount, amountMethod<&QZLSprite::setSpeed, false>},
    {"changespeed", MethodFamily::Amount, amountMethod<&QZLSprite::changeSpeed, false>},
    {"move", MethodFamily::Object, stepMethod<&QZLSprite::move>},
    {"unmove", MethodFamily::Object, stepMethod<&QZLSprite::Unmove>},
    {"destroy", MethodFamily::Object, destroyMethod},
    {"hide", MethodFamily::Object, spriteOnlyMethod},
    {"show", MethodFamily::Object, spriteOnlyMethod},
    {"undestroy", MethodFamily::Object, spriteOnlyMethod},
    {"setbackground", MethodFamily::Game, gameMethod<&QZLContext::setBackground>},
    {"setmap", MethodFamily::Game, gameMethod<&QZLContext::setMap>},
    {"setmusic", MethodFamily::Game, noEffect},
    {"rebound", MethodFamily::Rebound, noEffect},
    {"destroyall", MethodFamily::DestroyAll, noEffect},
};

const MethodWord* findMethod(std::string_view word)
{
    for (const MethodWord& entry : methodWords)
        if (QZParse::sameWord(entry.word, word))
            return &entry;
    return nullptr;
}

std::string notAnObject(const std::string& method, std::string_view word)
{
    return "When you called the " + method +
           " method, I expected it to be called on an object, but you called it on \"" +
           std::string(word) + "\".";
}

// The object word of the amount and object methods; the two differ only in the message
// for a word that names no object.
bool parseSpriteObject(QZLMethodExp& node, StatementLine& line, bool amountFamily)
{
    const std::string& M = node.Method;
    const std::string_view word = line.nextWord();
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
    const std::string_view word = line.nextWord();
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
    const std::string_view word = line.nextWord();
    if (word.empty())
        return line.fail("You didn't a value in this instruction.");
    if (!node.value1.Parse(word))
        return line.fail("@@@3");
    return true;
}

// Any of the six object names will do on either side.
bool parseRebound(QZLMethodExp& node, StatementLine& line)
{
    const std::string_view first = line.nextWord();
    if (first.empty())
        return line.fail("You didn't specify what object to rebound in this instruction.");
    if (!node.obj1.Parse(first))
        return line.fail(notAnObject(node.Method, first));
    const std::string_view second = line.nextWord();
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

bool QZLMethodExp::isMethodWord(std::string_view word)
{
    return findMethod(word) != nullptr;
}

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
    run = entry->run;
    linenum = curIndex;
    ++curIndex;
    return true;
}

bool QZLMethodExp::Interpret(QZLContext& ctx)
{
    QZInterpreter::TraceStatement(linenum);
    if (!run)
        return runError("[Internal Error!] Unknown method detected.", 1);
    return run(*this, ctx);
}

void QZLMethodExp::Display(int) const {}

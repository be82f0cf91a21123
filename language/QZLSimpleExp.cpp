// Operands: one word of a statement, classified at parse time and evaluated against the
// context at run time.
#include "language/QZLSimpleExp.h"

#include "language/QZLContext.h"
#include "language/QZLRunHooks.h"
#include "language/QZParse.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

bool parseBound(std::string_view text, std::unique_ptr<QZLSimpleExp>& bound)
{
    bound = std::make_unique<QZLSimpleExp>();
    return bound->Parse(text);
}

// "random(a,b)": a bound holds no ",", so a random inside a random never parses.
bool parseRandom(std::string_view s, QZLSimpleExp& operand)
{
    const size_t open = s.find('(');
    const size_t comma = s.find(',', open + 1);
    if (comma == std::string_view::npos)
        return false;
    if (!parseBound(s.substr(open + 1, comma - open - 1), operand.randomLow))
        return false;
    const size_t close = s.find(')', comma + 1);
    if (close == std::string_view::npos)
        return false;
    return parseBound(s.substr(comma + 1, close - comma - 1), operand.randomHigh);
}

// 53 bits of the generator as a share in [0, 1): the same numbers for a seed everywhere,
// which the library's distributions do not promise.
double unitDraw()
{
    std::mt19937& generator = Random::generator();
    const std::uint32_t high = generator() >> 5;
    const std::uint32_t low = generator() >> 6;
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

// The point a share u of the way from lo to hi, also when hi - lo exceeds every double.
double pointBetween(double lo, double hi, double u)
{
    const double point = lo + u * (hi - lo);
    return std::isfinite(point) ? point : lo * (1 - u) + hi * u;
}

bool isWhole(double d)
{
    return std::isfinite(d) && std::floor(d) == d;
}

// Whole bounds give a whole number from the smaller to the larger, both included; other
// bounds a number from the smaller up to the larger, the larger itself excluded.
double drawBetween(double a, double b)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const double u = unitDraw();
    if (isWhole(lo) && isWhole(hi))
        return std::min(std::floor(pointBetween(lo, hi + 1, u)), hi);
    const double point = pointBetween(lo, hi, u);
    // Rounding may land on the larger bound.
    return point < hi || !(lo < hi) ? point : std::nextafter(hi, lo);
}

bool evaluateRandom(const QZLSimpleExp& operand, QZLContext& ctx, QZLValue& x, int linenum)
{
    QZLValue low;
    QZLValue high;
    if (!operand.randomLow->evaluateInto(ctx, low, linenum) ||
        !operand.randomHigh->evaluateInto(ctx, high, linenum))
        return false;
    if (low->getType() != QZLValueExp::QZReal || high->getType() != QZLValueExp::QZReal) {
        QZInterpreter::ReportError("RANDOM needs two counters or numbers!", linenum);
        return false;
    }
    auto drawn = std::make_shared<QZLValueExp>();
    drawn->Double2QZReal(drawBetween(low->getRealVal(), high->getRealVal()));
    x = std::move(drawn);
    return true;
}

}  // namespace

bool QZLSimpleExp::Parse(std::string_view s)
{
    if (QZParse::startsWith(s, "counter$") || QZParse::startsWith(s, "text$")) {
        operandKind = Variable;
        return varExp.Parse(s);
    }
    // "me.x", "game.background.name": the object is the text before the first ".".
    const size_t dot = s.find('.');
    if (dot != std::string_view::npos && objectExp.Parse(s.substr(0, dot))) {
        operandKind = Property;
        propertyName = std::string(s.substr(dot + 1));
        if (objectExp.isSprite())
            spriteProperty = spritePropertyOf(propertyName);
        return true;
    }
    if (QZParse::startsWith(s, "random(")) {
        operandKind = Random;
        return parseRandom(s, *this);
    }
    if (s.empty())
        return false;
    valueExp = std::make_shared<QZLValueExp>();
    const bool parsed = valueExp->Parse(s);
    // Words that start like a number or a text are literals; every other word is a class
    // name, "me" without a dot included.
    operandKind = valueExp->getType() == QZLValueExp::QZClass ? BareWord : Literal;
    return parsed;
}

bool QZLSimpleExp::evaluateInto(QZLContext& ctx, QZLValue& x, int linenum) const
{
    switch (operandKind) {
    case Variable: {
        QZLValue stored;
        if (!varExp.evaluateInto(ctx, stored, linenum))
            return false;
        x = std::move(stored);
        return true;
    }
    case Literal:
    case BareWord:
        x = valueExp;
        return true;
    case Property:
        if (!evaluateProperty(ctx, linenum))
            return false;
        x = propertyValue;
        return true;
    case Random:
        return evaluateRandom(*this, ctx, x, linenum);
    default:
        QZInterpreter::ReportError("[Internal error!] An invalid QZLSimpleExp was found!", 1);
        return false;
    }
}

const QZLValueExp* QZLSimpleExp::evaluate(QZLContext& ctx, int linenum) const
{
    switch (operandKind) {
    case Literal:
    case BareWord:
        return valueExp.get();
    case Property:
        return evaluateProperty(ctx, linenum) ? propertyValue.get() : nullptr;
    case Variable: {
        // The store keeps holding the value until the variable changes.
        QZLValue stored;
        return evaluateInto(ctx, stored, linenum) ? stored.get() : nullptr;
    }
    default:
        return evaluateInto(ctx, drawn, linenum) ? drawn.get() : nullptr;
    }
}

bool QZLSimpleExp::evaluateProperty(QZLContext& ctx, int linenum) const
{
    // Values are never changed once handed out: one still held elsewhere stays as it is.
    if (!propertyValue || propertyValue.use_count() > 1)
        propertyValue = std::make_shared<QZLValueExp>();
    return objectExp.isSprite()
               ? ctx.getSpriteProperty(objectExp, spriteProperty, propertyName, *propertyValue, linenum)
               : ctx.getProperty(objectExp.getName(), propertyName, *propertyValue, linenum);
}

std::string QZLSimpleExp::toString() const
{
    switch (operandKind) {
    case Variable:
        return varExp.toString();
    case Literal:
    case BareWord:
        return valueExp->toString();
    case Property:
        return objectExp.toString() + "." + propertyName;
    case Random:
        return "random(" + randomLow->toString() + "," + randomHigh->toString() + ")";
    default:
        QZInterpreter::ReportError("[Internal error!] An invalid QZLSimpleExp was found!", 1);
        return "?!!!!!!?";
    }
}

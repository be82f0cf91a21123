// Operands: one word of a statement, classified at parse time and evaluated against the
// context at run time.
#include "language/QZLSimpleExp.h"

#include "language/QZLContext.h"
#include "language/QZLRunHooks.h"
#include "language/QZParse.h"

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
    QZLValue value;
    bool evaluated = false;
    switch (operandKind) {
    case Variable:
        evaluated = varExp.evaluateInto(ctx, value, linenum);
        break;
    case Literal:
    case BareWord:
        value = valueExp;
        evaluated = true;
        break;
    case Property: {
        auto fresh = std::make_shared<QZLValueExp>();
        evaluated = ctx.getProperty(objectExp.getName(), propertyName, *fresh, linenum);
        value = std::move(fresh);
        break;
    }
    default:
        // random(a,b) has no value (nor has an operand of no kind): the statement stops
        // without a message.
        break;
    }
    if (evaluated)
        x = std::move(value);
    return evaluated;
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

// Script values: made from literals and from the runtime's data, shown in messages and
// the trace, and compared by IF.
#include "language/QZLValueExp.h"

#include "language/QZLRunHooks.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"

#include <utility>

namespace {

// One character settles the kind of literal: a word starting with a sign, a dot or a digit is read
// as a number and is never tried as a class name.
bool startsNumber(char c)
{
    return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

void reportInvalid()
{
    QZInterpreter::ReportError("Invalid QZLValueExp detected internally!", 1);
}

// The six operators of IF, this value on the left. Any other leaves result as it was.
// std::string orders through char_traits<char>, which compares bytes as unsigned char:
// Windows-1252 codes above 127 sort after ASCII, and a proper prefix is the smaller.
template <typename T>
void compareOrdered(const T& left, const T& right, QZLValueExp::Comparison op, bool& result)
{
    using enum QZLValueExp::Comparison;
    // Numbers are compared exactly, with no tolerance. Texts go character by character, so "10" is
    // less than "9" as text, while the counter 10 is greater than 9.
    switch (op) {
    case Equal:
        result = left == right;
        break;
    case NotEqual:
        result = left != right;
        break;
    case Less:
        result = left < right;
        break;
    case Greater:
        result = left > right;
        break;
    case LessOrEqual:
        result = left <= right;
        break;
    case GreaterOrEqual:
        result = left >= right;
        break;
    case Unknown:
        break;
    }
}

struct ComparisonText {
    std::string_view text;
    QZLValueExp::Comparison op;
};

// Entries are matched as whole texts, so their order is free: "<=" cannot be taken for "<".
constexpr ComparisonText comparisonTexts[] = {
    {"=", QZLValueExp::Comparison::Equal},          {"!=", QZLValueExp::Comparison::NotEqual},
    {"<", QZLValueExp::Comparison::Less},           {">", QZLValueExp::Comparison::Greater},
    {"<=", QZLValueExp::Comparison::LessOrEqual},   {">=", QZLValueExp::Comparison::GreaterOrEqual},
};

}  // namespace

// Gives the caller a separate value it may change, since values already handed out are shared as
// const.
std::shared_ptr<QZLValueExp> QZLValueExp::copy() const
{
    return std::make_shared<QZLValueExp>(*this);
}

// Scripts have no boolean type; a truth value becomes the text "true" or "false" and compares with
// other texts.
void QZLValueExp::Bool2QZText(bool b)
{
    String2QZText(b ? "true" : "false");
}

// Fields of an earlier type keep their contents; which alone decides the field that counts.
void QZLValueExp::String2QZText(std::string s)
{
    which = QZText;
    stringVal = std::move(s);
}

void QZLValueExp::String2QZClass(std::string s)
{
    which = QZClass;
    classnameVal = std::move(s);
}

// Also turns a text or class value into a number, because the type is set along with it.
void QZLValueExp::setRealVal(double d)
{
    Double2QZReal(d);
}

// The first character picks the branch: number, quoted text, or else a class name. A refused
// literal leaves the value as it was before the call.
bool QZLValueExp::Parse(std::string_view s)
{
    if (s.empty())
        return false;
    if (startsNumber(s.front())) {
        const Numbers::LeadingNumber number = Numbers::readLeadingNumber(s);
        // 1e400 has no double; refusing it lets the statement name the bad operand.
        if (!number.inRange)
            return false;
        Double2QZReal(number.whole ? Numbers::roundNineDecimals(number.value) : number.value);
        return true;
    }
    if (s.front() == '"') {
        // A lone quote is both first and last character, so the length is tested too; without
        // that, size minus 2 would wrap around. The two characters "" pass and give an empty text.
        if (s.size() < 2 || s.back() != '"') {
            dialogs().beep();
            return false;
        }
        String2QZText(std::string(s.substr(1, s.size() - 2)));
        return true;
    }
    String2QZClass(std::string(s));
    return true;
}

// The form for messages and the trace: text gets its quotes back, and class names appear in upper
// case though they are stored as given.
std::string QZLValueExp::toString() const
{
    switch (which) {
    case QZReal:
        return Numbers::format(realVal);
    case QZText:
        return '"' + stringVal + '"';
    case QZClass:
        return Cp1252::toUpper(classnameVal);
    default:
        reportInvalid();
        return "";
    }
}

// Text comes without quotes here. A number counts as invalid: it is reported and gives an empty
// string, so check the type first.
std::string QZLValueExp::toBasicString() const
{
    switch (which) {
    case QZText:
        return stringVal;
    case QZClass:
        return Cp1252::toUpper(classnameVal);
    default:
        reportInvalid();
        return "";
    }
}

QZLValueExp::Comparison QZLValueExp::comparisonOf(std::string_view op)
{
    for (const ComparisonText& entry : comparisonTexts)
        if (entry.text == op)
            return entry.op;
    return Comparison::Unknown;
}

// The return value tells whether the comparison was allowed; its outcome is in result. On false an
// error has been reported and result is untouched, so callers must not read it as an answer.
bool QZLValueExp::compareTo(const QZLValueExp& b, Comparison op, bool& result, int linenum) const
{
    if (b.which != which) {
        QZInterpreter::ReportError(
            "You tried to compare two things that are different types.  You can only compare "
            "text to text, counters to counters, classnames to classnames.",
            linenum);
        return false;
    }
    // Class names have no order. An Unknown operator is refused here as well, whereas for numbers
    // and texts it passes silently.
    if (which == QZClass) {
        if (op != Comparison::Equal && op != Comparison::NotEqual) {
            QZInterpreter::ReportError("You can only use = and != to compare class names.",
                                       linenum);
            return false;
        }
        const bool same = classnameVal == b.classnameVal;
        result = op == Comparison::Equal ? same : !same;
        return true;
    }
    if (which == QZReal)
        compareOrdered(realVal, b.realVal, op, result);
    else if (which == QZText)
        compareOrdered(stringVal, b.stringVal, op, result);
    return true;
}

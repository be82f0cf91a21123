// The one value type of scripts: a text, a number or a class name. Values are shared
// and never changed once handed out; whoever needs another value makes a new one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class QZLValueExp;
using QZLValue = std::shared_ptr<const QZLValueExp>;

class QZLValueExp {
public:
    enum Type { QZNone = 0, QZText = 1, QZReal = 2, QZClass = 3 };
    // The operators of IF; Unknown for any other text.
    enum class Comparison { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual, Unknown };

    int which = QZNone;
    std::string stringVal;
    double realVal = 0;
    std::string classnameVal;

    std::shared_ptr<QZLValueExp> copy() const;
    // No value again; the texts keep their storage for the next one.
    void clear()
    {
        which = QZNone;
        stringVal.clear();
        realVal = 0;
        classnameVal.clear();
    }
    void Bool2QZText(bool b);
    void String2QZText(std::string s);
    void String2QZClass(std::string s);
    void Double2QZReal(double d)
    {
        which = QZReal;
        realVal = d;
    }
    // The literal written as s; false for an empty text, an unclosed quote (after a
    // beep) and a number beyond the range of a double.
    bool Parse(std::string_view s);
    std::string toString() const;
    std::string toBasicString() const;
    int getType() const { return which; }
    static Comparison comparisonOf(std::string_view op);
    // This value on the left; an Unknown operator leaves result as it was.
    bool compareTo(const QZLValueExp& b, Comparison op, bool& result, int linenum) const;
    double getRealVal() const { return realVal; }
    void setRealVal(double d);
    const std::string& getStringVal() const { return stringVal; }
    const std::string& getclassnameVal() const { return classnameVal; }
};

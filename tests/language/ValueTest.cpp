// Script values: literals, their texts for messages and files, and IF's comparisons.
#include "language/QZLValueExp.h"

#include "tests/fakes/RecordingDialogs.h"
#include "tests/fakes/RecordingRunHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Report = RecordingRunHooks::Report;

// Sets the value directly instead of parsing a literal, so the text and comparison tests do not
// depend on the rules for reading numbers, such as the rounding to nine decimals.
QZLValueExp number(double d)
{
    QZLValueExp v;
    v.Double2QZReal(d);
    return v;
}

// Takes the text without its quotes. They belong to the literal and are put back by toString, not
// stored.
QZLValueExp text(const std::string& s)
{
    QZLValueExp v;
    v.String2QZText(s);
    return v;
}

// Takes the name as a script holds it after cleaning, in lower case. The upper case seen in
// messages is made by toString and toBasicString.
QZLValueExp className(const std::string& s)
{
    QZLValueExp v;
    v.String2QZClass(s);
    return v;
}

// A sign or a point in front is enough to make a number, so "+x" is 0 and not a class name.
// Rounding depends on whether the whole word is a number: 0.1234567891 becomes 0.123456789, but
// with an x behind it the leading number keeps all ten decimals.
TEST(ValueParseTest, NumberLiterals)
{
    struct Case {
        const char* input;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {"5", 5, "plain"},
        {"+5", 5, "plus sign"},
        {"5.", 5, "trailing point"},
        {"05", 5, "leading zero"},
        {".5", 0.5, "no digit before the point"},
        {"-.5", -0.5, "negative, no digit before the point"},
        {"1e3", 1000, "exponent"},
        {"5abc", 5, "leading number, rest ignored"},
        {"-", 0, "sign alone"},
        {"+x", 0, "sign and no digits"},
        {".x", 0, "point and no digits"},
        {"0.1234567891", 0.123456789, "whole number rounded to nine decimals"},
        {"0.0000000001", 0, "below nine decimals"},
        {"0.1234567891x", 0.1234567891, "leading number is not rounded"},
    };
    RecordingDialogs dialogs;
    for (const Case& c : cases) {
        QZLValueExp v;
        ASSERT_TRUE(v.Parse(c.input)) << c.why;
        EXPECT_EQ(v.getType(), QZLValueExp::QZReal) << c.why;
        // Allows a difference of only a few units in the last place, so the rounded and unrounded
        // rows, 1e-10 apart, cannot pass for each other.
        EXPECT_DOUBLE_EQ(v.getRealVal(), c.expected) << c.why;
    }
    EXPECT_EQ(dialogs.beeps, 0);
}

// The largest double is about 1.8e308, so 1e400 has no value to store. Parse fails without a
// sound, and text after the digits does not rescue it.
TEST(ValueParseTest, NumbersBeyondADoubleAreRefusedWithoutBeep)
{
    RecordingDialogs dialogs;
    for (const char* input : {"1e400", "-1e400", "1e400abc"}) {
        QZLValueExp v;
        EXPECT_FALSE(v.Parse(input)) << input;
    }
    EXPECT_EQ(dialogs.beeps, 0);
}

// The first character decides: a leading quote makes a text, and only the outer pair is removed,
// so "a"b" holds a"b. A word whose quote comes later is an ordinary class name and keeps it.
TEST(ValueParseTest, TextsAndClassNames)
{
    struct Case {
        const char* input;
        int type;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {"\"\"", QZLValueExp::QZText, "", "two quotes are the empty text"},
        {"\"abc\"", QZLValueExp::QZText, "abc", "quotes removed"},
        {"\"a\"b\"", QZLValueExp::QZText, "a\"b", "inner quote kept"},
        {"ball", QZLValueExp::QZClass, "ball", "any other word"},
        {"me", QZLValueExp::QZClass, "me", "me without a dot"},
        {"a\"", QZLValueExp::QZClass, "a\"", "quote not first"},
    };
    RecordingDialogs dialogs;
    for (const Case& c : cases) {
        QZLValueExp v;
        ASSERT_TRUE(v.Parse(c.input)) << c.why;
        EXPECT_EQ(v.getType(), c.type) << c.why;
        // Text and class name are read through separate getters, so the expected type picks which
        // one to compare.
        const std::string& held =
            c.type == QZLValueExp::QZText ? v.getStringVal() : v.getclassnameVal();
        EXPECT_EQ(held, c.expected) << c.why;
    }
    EXPECT_EQ(dialogs.beeps, 0);
}

// The closing quote must be the last character and a different one from the opening quote. A lone
// quote therefore fails, and so does "a"b, where the second quote is in the middle.
TEST(ValueParseTest, UnclosedQuoteBeepsOnceAndFails)
{
    for (const char* input : {"\"", "\"abc", "\"a\"b"}) {
        // Created anew for each input so that the count starts at zero and one beep means one per
        // failed Parse.
        RecordingDialogs dialogs;
        QZLValueExp v;
        EXPECT_FALSE(v.Parse(input)) << input;
        EXPECT_EQ(dialogs.beeps, 1) << input;
    }
}

// No characters at all is a failure, unlike two quotes, which parse as the empty text.
TEST(ValueParseTest, EmptyTextFails)
{
    QZLValueExp v;
    EXPECT_FALSE(v.Parse(""));
}

TEST(ValueTextTest, ToStringAndToBasicString)
{
    struct Case {
        QZLValueExp value;
        const char* shown;
        const char* basic;  // nullptr: no basic text, an internal error
        const char* why;
    };
    const std::vector<Case> cases = {
        {number(3), "3", nullptr, "whole number"},
        {number(-2.5), "-2.5", nullptr, "negative fraction"},
        {number(0.25), "0.25", nullptr, "no trailing zeros"},
        {text("hi there"), "\"hi there\"", "hi there", "text in quotes"},
        {text(""), "\"\"", "", "empty text"},
        {className("ball"), "BALL", "BALL", "class name in upper case"},
        {className("b\xe9t\xe9"), "B\xc9T\xc9", "B\xc9T\xc9", "Windows-1252 letters"},
    };
    for (const Case& c : cases) {
        // New for each case, so the expected list holds this value's reports alone.
        RecordingRunHooks hooks;
        EXPECT_EQ(c.value.toString(), c.shown) << c.why;
        if (c.basic) {
            EXPECT_EQ(c.value.toBasicString(), c.basic) << c.why;
            EXPECT_TRUE(hooks.runtimeErrors.empty()) << c.why;
        } else {
            EXPECT_EQ(c.value.toBasicString(), "") << c.why;
            EXPECT_EQ(hooks.runtimeErrors,
                      (std::vector<Report>{{"Invalid QZLValueExp detected internally!", 1}}))
                << c.why;
        }
    }
}

// A value that was only default-constructed matches none of the three types. Both conversions
// return an empty text, and each files its own report, hence the same entry twice.
TEST(ValueTextTest, ValueOfNoTypeReportsInternalError)
{
    RecordingRunHooks hooks;
    const QZLValueExp none;
    EXPECT_EQ(none.toString(), "");
    EXPECT_EQ(none.toBasicString(), "");
    const Report invalid{"Invalid QZLValueExp detected internally!", 1};
    EXPECT_EQ(hooks.runtimeErrors, (std::vector<Report>{invalid, invalid}));
}

// A boolean becomes a plain text value in lower case. That spelling matters because texts compare
// by character code and cleaning lower-cases the script's own literals, so "False" would not equal
// "false".
TEST(ValueTextTest, BooleansAreLowerCaseTexts)
{
    QZLValueExp up;
    up.Bool2QZText(false);
    QZLValueExp down;
    down.Bool2QZText(true);
    EXPECT_EQ(up.getType(), QZLValueExp::QZText);
    EXPECT_EQ(up.getStringVal(), "false");
    EXPECT_EQ(down.getStringVal(), "true");
    EXPECT_EQ(down.toString(), "\"true\"");

    // A key that is up, tested against the script's literal "false".
    RecordingDialogs dialogs;
    QZLValueExp literal;
    ASSERT_TRUE(literal.Parse("\"false\""));
    bool result = false;
    // The return value says only that the two could be compared; the answer itself arrives in
    // result, so both are checked.
    EXPECT_TRUE(up.compareTo(literal, QZLValueExp::Comparison::Equal, result, 4));
    EXPECT_TRUE(result);
}

TEST(ValueTextTest, CopyIsIndependent)
{
    const QZLValueExp original = text("tag");
    auto copied = original.copy();
    EXPECT_EQ(copied->getType(), QZLValueExp::QZText);
    EXPECT_EQ(copied->getStringVal(), "tag");
    // Setting a number also switches the type. The original staying a text shows that the copy
    // shares no state with it.
    copied->setRealVal(7);
    EXPECT_EQ(copied->getType(), QZLValueExp::QZReal);
    EXPECT_EQ(copied->getRealVal(), 7);
    EXPECT_EQ(original.getType(), QZLValueExp::QZText);
}

// Texts compare by unsigned character code, with a proper prefix smaller than the longer text. The
// \xe9 row needs the unsigned reading: as 233 it is above z at 122, while as a signed char it
// would be -23 and below it.
TEST(ValueCompareTest, EveryOperatorOnNumbersAndTexts)
{
    struct Case {
        QZLValueExp left;
        const char* op;
        QZLValueExp right;
        bool expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {number(2), "=", number(3), false, "2 = 3"},
        {number(3), "=", number(3), true, "3 = 3"},
        {number(2), "!=", number(3), true, "2 != 3"},
        {number(3), "!=", number(3), false, "3 != 3"},
        {number(2), "<", number(3), true, "2 < 3"},
        {number(3), "<", number(2), false, "3 < 2"},
        {number(3), "<", number(3), false, "3 < 3"},
        {number(3), ">", number(2), true, "3 > 2"},
        {number(2), ">", number(3), false, "2 > 3"},
        {number(3), "<=", number(3), true, "3 <= 3"},
        {number(4), "<=", number(3), false, "4 <= 3"},
        {number(3), ">=", number(3), true, "3 >= 3"},
        {number(2), ">=", number(3), false, "2 >= 3"},
        {number(-0.5), "<", number(0.25), true, "fractions"},
        {text("abc"), "=", text("abc"), true, "equal texts"},
        {text("abc"), "=", text("abd"), false, "different texts"},
        {text("abc"), "!=", text("abd"), true, "different texts !="},
        {text("abc"), "!=", text("abc"), false, "equal texts !="},
        {text("abc"), "<", text("abd"), true, "abc < abd"},
        {text("abd"), "<", text("abc"), false, "abd < abc"},
        {text("ab"), "<", text("abc"), true, "a proper prefix is smaller"},
        {text("abc"), ">", text("ab"), true, "longer text is larger"},
        {text(""), "<", text("a"), true, "empty text is smallest"},
        {text("abc"), "<=", text("abc"), true, "abc <= abc"},
        {text("abd"), "<=", text("abc"), false, "abd <= abc"},
        {text("abc"), ">=", text("abd"), false, "abc >= abd"},
        {text("abd"), ">=", text("abd"), true, "abd >= abd"},
        {text("Z"), "<", text("z"), true, "by character code, not letter"},
        {text("\xe9"), ">", text("z"), true, "codes above 127 are larger than ASCII"},
        {text("\x80"), "<", text("\xff"), true, "codes above 127 among themselves"},
        {className("ball"), "=", className("ball"), true, "same class name"},
        {className("ball"), "=", className("wall"), false, "different class names"},
        {className("ball"), "!=", className("wall"), true, "different class names !="},
        {className("ball"), "!=", className("ball"), false, "same class name !="},
    };
    RecordingRunHooks hooks;
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a comparison that never writes its
        // result fails the check.
        bool result = !c.expected;
        EXPECT_TRUE(c.left.compareTo(c.right, QZLValueExp::comparisonOf(c.op), result, 3)) << c.why;
        EXPECT_EQ(result, c.expected) << c.why;
    }
    EXPECT_TRUE(hooks.runtimeErrors.empty());
}

// An unknown operator is no error: compareTo returns true, reports nothing and does not write the
// result. The caller's earlier value therefore stands, and both starting values are tried because
// either one alone could match by chance.
TEST(ValueCompareTest, UnknownOperatorLeavesResultAsItWas)
{
    RecordingRunHooks hooks;
    for (const QZLValueExp& v : {number(1), text("a")}) {
        for (bool before : {false, true}) {
            bool result = before;
            EXPECT_TRUE(v.compareTo(v, QZLValueExp::comparisonOf("<>"), result, 3));
            EXPECT_EQ(result, before);
        }
    }
    EXPECT_TRUE(hooks.runtimeErrors.empty());
}

// Nothing is converted to make types fit: the number 5 and the text "5" are refused, as are a text
// and a class name with the same letters. Class names have no order, so >= is refused even for two
// equal names.
TEST(ValueCompareTest, RefusedComparisonsReportAtTheirLine)
{
    struct Case {
        QZLValueExp left;
        const char* op;
        QZLValueExp right;
        int line;
        const char* message;
    };
    const char* mismatch =
        "You tried to compare two things that are different types.  You can only compare text "
        "to text, counters to counters, classnames to classnames.";
    const std::vector<Case> cases = {
        {number(5), "=", text("5"), 12, mismatch},
        {text("ball"), "=", className("ball"), 7, mismatch},
        {className("ball"), "!=", number(0), 9, mismatch},
        {className("ball"), "<", className("wall"), 21, "You can only use = and != to compare class names."},
        {className("ball"), ">=", className("ball"), 22, "You can only use = and != to compare class names."},
    };
    for (const Case& c : cases) {
        // New for each case, which makes the comparison below prove exactly one report, with the
        // line passed to compareTo.
        RecordingRunHooks hooks;
        bool result = true;
        EXPECT_FALSE(c.left.compareTo(c.right, QZLValueExp::comparisonOf(c.op), result, c.line)) << c.message;
        // A refused comparison leaves the result as it was, so callers must look at the return
        // value first.
        EXPECT_TRUE(result);
        EXPECT_EQ(hooks.runtimeErrors, (std::vector<Report>{{c.message, c.line}}));
    }
}

}  // namespace

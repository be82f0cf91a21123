// Number texts in and out: the leading-number scan, nine-decimal rounding and the "%.15G"
// text, none of them depending on the locale.
#include "platform/Numbers.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <locale.h>

#include <gtest/gtest.h>

namespace {

// Three results are checked for each text: the value of the longest number at its start, whether
// that number took up the whole text, and whether a double can hold it. A tail that doesn't
// complete an exponent is left out of the number: "5e+" gives 5 with whole false, and "1e3.5"
// stops at the second point and gives 1000.
TEST(NumbersTest, ReadLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
        bool whole;
        bool inRange;
    };
    // Where no number starts the text, as in "-", " 5" or "inf", the value is 0, whole is false
    // and inRange stays true, so inRange alone doesn't tell that a number was found. Only overflow
    // clears it, and the value is then 0, not infinity: "1e400" is whole but out of range.
    // Underflow isn't an error: "1e-400" reads as 0, in range.
    const Case cases[] = {
        {"5", 5, true, true},
        {"+5", 5, true, true},
        {"5.", 5, true, true},
        {"05", 5, true, true},
        {".5", 0.5, true, true},
        {"-.5", -0.5, true, true},
        {"-2.25", -2.25, true, true},
        {"1e3", 1000, true, true},
        {"1E+3", 1000, true, true},
        {"2.5e-2", 0.025, true, true},
        {".5e1", 5, true, true},
        {"5abc", 5, false, true},
        {"5 ", 5, false, true},
        {"1.2.3", 1.2, false, true},
        {"1e", 1, false, true},
        {"5e+", 5, false, true},
        {"1e3.5", 1000, false, true},
        {"1,5", 1, false, true},
        {"0x10", 0, false, true},
        {"-", 0, false, true},
        {"+x", 0, false, true},
        {".x", 0, false, true},
        {".", 0, false, true},
        {"-.", 0, false, true},
        {"--5", 0, false, true},
        {" 5", 0, false, true},
        {"", 0, false, true},
        {"inf", 0, false, true},
        {"nan", 0, false, true},
        {"e5", 0, false, true},
        {"1e400", 0, true, false},
        {"-1e400", 0, true, false},
        {"1e400x", 0, false, false},
        {"1e-400", 0, true, true},
    };
    for (const Case& c : cases) {
        const Numbers::LeadingNumber n = Numbers::readLeadingNumber(c.text);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.whole, c.whole) << c.text;
        EXPECT_EQ(n.inRange, c.inRange) << c.text;
    }
}

// Every number text reads as the C library's strtod reads it, bit for bit: long
// mantissas, halfway cases, denormals and the edges of the range included.
TEST(NumbersTest, ReadLeadingNumberRoundsAsStrtod)
{
    // The expected values come from strtod_l with an explicit "C" locale, so a locale set for the
    // process can't change what counts as the decimal point on the expected side.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    ASSERT_NE(c, locale_t(nullptr));
    std::vector<std::string> texts = {
        "0", "-0", "+0", "0.1", "9007199254740993", "9007199254740992.5", "1.7976931348623157e308",
        "1.7976931348623159e308", "2.2250738585072011e-308", "4.9406564584124654e-324",
        "2.4703282292062327e-324", "-2.4703282292062328e-324", "1e-320", "+1e-320",
        "123456789012345678901234567890", "0.30000000000000004", "00000000000000000000001.5",
    };
    // The fixed seed gives the same 2000 texts on every run, so a failure can be repeated. The
    // numbers are reduced with % because the standard fixes the engine's output but not that of
    // its distributions.
    std::mt19937 generator(1);
    for (int i = 0; i < 2000; ++i) {
        std::string text = (generator() % 3 == 0) ? "-" : "";
        const int digits = 1 + int(generator() % 25);
        for (int d = 0; d < digits; ++d)
            text += char('0' + generator() % 10);
        // The point goes in 0 to digits - 1 places before the end, so at least one digit stays
        // ahead of it and it never lands before the sign. "-123" can become "-123.", "-12.3" or
        // "-1.23". This has to come before the exponent is added, as the place is counted from the
        // end of the text.
        if (generator() % 2)
            text.insert(text.size() - std::size_t(generator() % unsigned(digits)), ".");
        // Exponents run from -350 to 349, past both ends of a double's range, so that overflow,
        // denormals and underflow to zero turn up among the texts.
        if (generator() % 2)
            text += "e" + std::to_string(int(generator() % 700) - 350);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        // strtod_l sets errno on a range error but doesn't clear it on success, so an ERANGE left
        // from an earlier text would be taken for this one's.
        errno = 0;
        const double expected = strtod_l(text.c_str(), nullptr, c);
        // ERANGE may be set for underflow as well; only an infinite result with it means overflow.
        const bool overflow = errno == ERANGE && std::isinf(expected);
        const Numbers::LeadingNumber n = Numbers::readLeadingNumber(text);
        EXPECT_EQ(n.inRange, !overflow) << text;
        if (!overflow) {
            // Comparing the bytes tells -0 from 0, which == would take as equal, so the sign of
            // "-0" has to survive the reading.
            EXPECT_EQ(std::memcmp(&n.value, &expected, sizeof expected), 0)
                << text << " " << n.value << " " << expected;
        }
    }
    freelocale(c);
}

TEST(NumbersTest, RoundNineDecimals)
{
    struct Case {
        double value;
        double expected;
    };
    // In 0.1234567896 the tenth decimal rounds the ninth up from 9, and the carry gives
    // 0.123456790. Scaling 1e300 by a thousand million would overflow a double, yet it must come
    // back unchanged.
    const Case cases[] = {
        {5, 5},
        {0.1234567891, 0.123456789},
        {-0.1234567891, -0.123456789},
        {0.1234567896, 0.12345679},
        {0.0000000001, 0},
        {1e-300, 0},
        {1234567.1234567891, 1234567.123456789},
        {123456789.123456789, 123456789.123456789},
        {1e300, 1e300},
        {-1e300, -1e300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers::roundNineDecimals(c.value), c.expected) << c.value;
    // NaN is unequal to itself, so it can't stand in the table, which compares with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Numbers::roundNineDecimals(std::nan(""))));
    EXPECT_EQ(Numbers::roundNineDecimals(HUGE_VAL), HUGE_VAL);
}

struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

// Plain notation ends where the decimal exponent reaches the precision of 15: 999999999999999 has
// exponent 14 and stays plain, while 1e15 is written "1E+15". At the small end, 0.0001 is the last
// plain power of ten. The product -1e-300 * 1e-300 underflows to negative zero, which must lose
// its sign, though printf would write "-0".
const FormatCase formatCases[] = {
    {"whole", 3, "3"},
    {"negative", -2.5, "-2.5"},
    {"fraction", 0.25, "0.25"},
    {"hundred", 100, "100"},
    {"int max", 2147483647, "2147483647"},
    {"15 digits stay plain", 999999999999999, "999999999999999"},
    {"exponent 15 is written as one", 1e15, "1E+15"},
    {"1e16", 1e16, "1E+16"},
    {"rounded to 15 digits", 123456789012345678.0, "1.23456789012346E+17"},
    {"small", 1.23456789e-5, "1.23456789E-05"},
    {"smallest plain", 0.0001, "0.0001"},
    {"three-digit exponent", 1e-300, "1E-300"},
    {"large", 1.5e300, "1.5E+300"},
    {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
    {"a third", 1.0 / 3, "0.333333333333333"},
    {"two thirds", 2.0 / 3, "0.666666666666667"},
    {"many digits", -1234.5678, "-1234.5678"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"underflow to zero", 1e-300 * 1e-300, "0"},
    {"negative underflow", -1e-300 * 1e-300, "0"},
};

// 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12 and
// 0.38. 2.675 is stored slightly below its decimal value, so it is no tie and gives 2.67.
const FormatCase formatFixed2Cases[] = {
    {"zero", 0, "0.00"},
    {"whole", 3, "3.00"},
    {"negative", -2.5, "-2.50"},
    {"rounded", 1234567.891, "1234567.89"},
    {"exact half to even, down", 0.125, "0.12"},
    {"exact half to even, up", 0.375, "0.38"},
    {"binary just below the half", 2.675, "2.67"},
    {"large", 1e20, "100000000000000000000.00"},
};

// Both the plain test and the decimal comma test call this, so the same expected texts hold under
// either locale.
void expectFormats()
{
    for (const FormatCase& c : formatCases)
        EXPECT_EQ(Numbers::format(c.value), c.expected) << c.name;
    for (const FormatCase& c : formatFixed2Cases)
        EXPECT_EQ(Numbers::formatFixed2(c.value), c.expected) << c.name;
}

TEST(NumbersTest, Format)
{
    expectFormats();
}

// Restores the C library's locale when a test has switched it.
class NumericLocale {
public:
    // The name is copied into a string because a later setlocale call may overwrite the text that
    // the returned pointer refers to.
    NumericLocale() : saved(std::setlocale(LC_ALL, nullptr)) {}
    ~NumericLocale() { std::setlocale(LC_ALL, saved.c_str()); }

    // Tries the names in turn and keeps the first that is installed and really has a comma as its
    // decimal point. On failure it puts the saved locale back, since a name may have been set and
    // then turned down for its point.
    bool switchToDecimalComma()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",")
                return true;
        std::setlocale(LC_ALL, saved.c_str());
        return false;
    }

private:
    std::string saved;
};

TEST(NumbersTest, DecimalCommaLocaleChangesNothing)
{
    NumericLocale locale;
    // GTEST_SKIP returns from the test, and the destructor of locale still runs on that way out.
    if (!locale.switchToDecimalComma())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    expectFormats();
    // Under a comma locale, strtod would stop "1.5" at the point and read "1,5" as one and a half.
    // Here the point must still be read and the comma must still end the number.
    const Numbers::LeadingNumber n = Numbers::readLeadingNumber("1.5");
    EXPECT_EQ(n.value, 1.5);
    EXPECT_TRUE(n.whole);
    EXPECT_EQ(Numbers::readLeadingNumber("1,5").value, 1);
}

}  // namespace

// The script's numbers in and out. QCoreApplication calls setlocale, so the C library's
// locale-aware strtod and printf would read and write "1,5" under a German locale.
#include "platform/Numbers.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace Numbers {

namespace {

bool isDigit(std::string_view text, std::size_t i)
{
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (isDigit(text, i))
        ++i;
    return i;
}

// The length of the number text begins with, or 0 when it begins with none.
std::size_t scanNumber(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digitsStart = i;
    i = skipDigits(text, i);
    std::size_t digitCount = i - digitsStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = skipDigits(text, i);
        digitCount += i - fractionStart;
    }
    if (digitCount == 0)
        return 0;
    // An exponent needs a digit: "5e" is the number 5 followed by "e".
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (isDigit(text, exponent))
            i = skipDigits(text, exponent);
    }
    return i;
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

std::string toUpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

}  // namespace

LeadingNumber readLeadingNumber(std::string_view text)
{
    LeadingNumber number;
    const std::size_t length = scanNumber(text);
    if (length == 0)
        return number;
    number.whole = length == text.size();
    // from_chars rounds as strtod_l does and needs no copy; it takes no "+", and a value
    // out of its range is left to strtod_l.
    const char* const first = text.data();
    const auto [end, problem] = std::from_chars(first, first + length, number.value);
    if (problem == std::errc() && end == first + length)
        return number;
    number.value = 0;
    // strtod_l tells overflow (HUGE_VAL) from underflow (0 or a denormal), both ERANGE.
    const std::string span(text.substr(0, length));
    errno = 0;
    const double value = strtod_l(span.c_str(), nullptr, cLocale());
    if (errno == ERANGE && std::isinf(value))
        number.inRange = false;
    else
        number.value = value;
    return number;
}

double roundNineDecimals(double value)
{
    const double scaled = value * 1e9;
    // From 2^52 on a double holds no fraction, so such values have nothing to round
    // (and infinities and NaN fall out here too).
    if (!(std::fabs(scaled) < 0x1p52))
        return value;
    return std::nearbyint(scaled) / 1e9;
}

std::string format(double value)
{
    if (value == 0)
        return "0";  // also for -0
    std::array<char, 32> buffer;
    // to_chars with a precision is defined as printf's "%.15g", without the locale.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    return toUpperAscii(std::string(buffer.data(), result.ptr));
}

std::string formatFixed2(double value)
{
    // "%.2f" of the largest double has 309 digits before the point.
    std::array<char, 320> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace Numbers

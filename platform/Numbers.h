// Reading and writing the script's numbers, independent of the locale.
#pragma once

#include <string>
#include <string_view>

namespace Numbers {

struct LeadingNumber {
    double value = 0;        // 0 when the text begins with no number
    bool whole = false;      // the whole text is one number
    bool inRange = true;     // false when the number lies beyond the range of a double
                             // (value is then 0); an underflow is 0 and in range
};

// Optional sign, digits with an optional decimal point, optional exponent ("e" or "E").
// "0x10", "inf", "nan" and "1,5" are no numbers beyond their leading digits.
LeadingNumber readLeadingNumber(std::string_view text);

// Halves to even at the ninth decimal; values too large to hold nine decimals stay as they are.
double roundNineDecimals(double value);

// Up to 15 significant digits, no trailing zeros ("%.15G": 1E+16, 1.23456789E-05);
// a value that rounds to zero is "0", never "-0".
std::string format(double value);

// The pattern "###0.00".
std::string formatFixed2(double value);

}  // namespace Numbers

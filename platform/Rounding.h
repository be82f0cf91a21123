// Double to 32-bit integer, halves to even, never casting what does not fit.
#pragma once

#include <cstdint>

namespace Rounding {

// False for NaN, infinities and values whose rounding lies outside the int32 range;
// out is then untouched. Inline, as a frame rounds four numbers per sprite.
inline bool toInt32(double value, std::int32_t& out)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))  // NaN fails too
        return false;
    // Halves to even, as the default rounding mode does (2.5 gives 2, 3.5 gives 4): beside
    // 2^52 a double has no bits for a fraction, so the sum is the value rounded.
    constexpr double NoFraction = 4503599627370496.0;
    const double rounded = value < 0 ? (value - NoFraction) + NoFraction : (value + NoFraction) - NoFraction;
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return false;
    out = static_cast<std::int32_t>(rounded);
    return true;
}

}  // namespace Rounding

// Double to 32-bit integer, halves to even, never casting what does not fit.
#pragma once

#include <cstdint>

namespace Rounding {

// False for NaN, infinities and values whose rounding lies outside the int32 range;
// out is then untouched.
bool toInt32(double value, std::int32_t& out);

}  // namespace Rounding

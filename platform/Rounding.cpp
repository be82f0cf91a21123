// Double to 32-bit integer: the range check comes before the cast, because casting a
// value that does not fit is undefined behaviour.
#include "platform/Rounding.h"

#include <cmath>

namespace Rounding {

bool toInt32(double value, std::int32_t& out)
{
    if (!std::isfinite(value))
        return false;
    // Halves to even, as the default rounding mode does: 2.5 gives 2, 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return false;
    out = static_cast<std::int32_t>(rounded);
    return true;
}

}  // namespace Rounding

// A square's packed form, the number the map file keeps for it: bit i is colour flag i.
#include "runtime/MapSquare.h"

std::int32_t MapSquare::ToLong() const
{
    std::int32_t bitcode = 0;
    for (std::size_t i = 0; i < colorFlags.size(); ++i)
        if (colorFlags[i])
            bitcode |= std::int32_t(1) << i;
    return bitcode;
}

void MapSquare::setFromLong(std::int32_t bitcode)
{
    // Through unsigned: a negative code counts by its two's-complement bits.
    const auto bits = static_cast<std::uint32_t>(bitcode);
    for (std::size_t i = 0; i < colorFlags.size(); ++i)
        colorFlags[i] = (bits >> i) & 1U;
}

// A square's packed form, the number the map file keeps for it: bit i is colour flag i.
#include "runtime/MapSquare.h"

void MapSquare::setFromLong(std::int32_t bitcode)
{
    // Through unsigned: a negative code counts by its two's-complement bits.
    colorFlags = static_cast<std::uint8_t>(static_cast<std::uint32_t>(bitcode) & ((1U << ColourCount) - 1));
}

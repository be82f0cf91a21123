// One square of a colour map: seven colour flags, numbered as QZ::ColorTable.
#pragma once

#include <cstdint>

class MapSquare {
public:
    static constexpr int ColourCount = 7;

    bool Same(const MapSquare& s1) const { return colorFlags == s1.colorFlags; }
    bool getField(int i) const { return (colorFlags >> i) & 1U; }
    void setField(int i, bool v)
    {
        if (i < 0 || i >= ColourCount)
            return;
        colorFlags = static_cast<std::uint8_t>(v ? colorFlags | (1U << i) : colorFlags & ~(1U << i));
    }
    std::int32_t ToLong() const { return colorFlags; }
    // Bits 0 to 6; higher bits are ignored.
    void setFromLong(std::int32_t bitcode);

private:
    std::uint8_t colorFlags = 0;  // bit i is colour flag i, as in the map file
};

// One square of a colour map: seven colour flags, numbered as QZ::ColorTable.
#pragma once

#include <array>
#include <cstdint>

class MapSquare {
public:
    bool Same(const MapSquare& s1) const { return colorFlags == s1.colorFlags; }
    bool getField(int i) const { return colorFlags[static_cast<std::size_t>(i)]; }
    void setField(int i, bool v) { colorFlags[static_cast<std::size_t>(i)] = v; }
    std::int32_t ToLong() const;
    // Bits 0 to 6; higher bits are ignored.
    void setFromLong(std::int32_t bitcode);

private:
    std::array<bool, 7> colorFlags{};
};

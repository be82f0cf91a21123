// World coordinates (-100 to 100, y up) to pixels of the game display (y down), for many
// points of one frame: the display's size is read once.
#pragma once

#include "platform/Rounding.h"
#include "runtime/GameScreen.h"

#include <cstdint>

class ScreenScale {
public:
    explicit ScreenScale(const GameScreen& screen)
        : width(screen.ScaleWidth()), height(screen.ScaleHeight()),
          // The display's scale sizes are single-precision values.
          scaleWidth(static_cast<float>(width)), scaleHeight(static_cast<float>(height))
    {
    }

    // Exactly this order of operations; false when the pixel does not fit an int.
    bool toX(double x, std::int32_t& pixel) const
    {
        return Rounding::toInt32((x + 100) / 200 * scaleWidth, pixel);
    }
    bool toY(double y, std::int32_t& pixel) const
    {
        return Rounding::toInt32((1 - (y + 100) / 200) * scaleHeight, pixel);
    }

    const int width;  // the display's pixels
    const int height;

private:
    const double scaleWidth;
    const double scaleHeight;
};

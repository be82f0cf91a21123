// The sprite painter's colour palette, drawn here rather than loaded: 200 x 200 pixels.
#pragma once

#include <QImage>

namespace PalettePicture {

inline constexpr int Size = 200;
inline constexpr int HueBandHeight = 140;  // rows 0 to 139: every hue, light at the top, dark below
inline constexpr int GreyRampHeight = 20;  // then white to black from left to right
inline constexpr int CellSize = 20;        // then two rows of ten colour cells

QImage picture();

}  // namespace PalettePicture

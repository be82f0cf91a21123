#include "mapeditor/PalettePicture.h"

#include <QColor>

namespace PalettePicture {

namespace {

// The sixteen colours of the old colour numbers, and the game's orange, purple, brown and pink.
constexpr QRgb cellColours[2][10] = {
    {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0, 0x808080,
     0x0000ff},
    {0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff, 0xff8000, 0x8000ff, 0x804000,
     0xff80c0},
};

void drawHueBand(QImage& image)
{
    for (int y = 0; y < HueBandHeight; ++y) {
        // From nearly white to nearly black, the pure hue halfway.
        const int lightness = 245 - y * 235 / (HueBandHeight - 1);
        for (int x = 0; x < Size; ++x)
            image.setPixel(x, y, QColor::fromHsl(x * 359 / (Size - 1), 255, lightness).rgb());
    }
}

void drawGreyRamp(QImage& image)
{
    for (int x = 0; x < Size; ++x) {
        const int grey = 255 - x * 255 / (Size - 1);
        for (int y = HueBandHeight; y < HueBandHeight + GreyRampHeight; ++y)
            image.setPixel(x, y, qRgb(grey, grey, grey));
    }
}

void drawCells(QImage& image)
{
    const int top = HueBandHeight + GreyRampHeight;
    for (int y = top; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.setPixel(x, y, 0xff000000 | cellColours[(y - top) / CellSize][x / CellSize]);
}

}  // namespace

QImage picture()
{
    QImage image(Size, Size, QImage::Format_RGB32);
    drawHueBand(image);
    drawGreyRamp(image);
    drawCells(image);
    return image;
}

}  // namespace PalettePicture

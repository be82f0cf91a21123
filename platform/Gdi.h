// Block transfers, lines and fills on QImage surfaces, in our own pixel code so that every
// frame is exact and the same on every machine.
#pragma once

#include "platform/MaskRuns.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace Gdi {

// Per channel: SRCCOPY copies the source, SRCAND keeps dst & src, SRCPAINT dst | src.
enum Rop { SRCCOPY, SRCAND, SRCPAINT };

// A Windows colour value 0x00BBGGRR as an opaque QRgb; the top byte is ignored.
QRgb fromColorRef(std::uint32_t colorRef);

// Every operation clips against the destination and, for transfers, against the source:
// nothing outside either image is read or written, and a null image or a size of zero or
// less draws nothing. Surfaces are Format_RGB32; a source in another format is converted
// for the call, a destination in another format is converted to Format_RGB32 in place.
// Source and destination may be the same image.

void BitBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop);

// A sprite's draw: BitBlt SRCAND from the mask at (maskX, sy), then SRCPAINT from the image
// at (imageX, sy), both from src, with the same result as the two calls but in one pass.
void MaskBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int imageX, int maskX,
             int sy);

// One MaskBlt's arguments.
struct MaskedBlit {
    const QImage* src = nullptr;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int imageX = 0;
    int maskX = 0;
    int sy = 0;
    const MaskRuns* runs = nullptr;  // src's runs, if found: used while they describe it
    bool operator==(const MaskedBlit&) const = default;
};

// MaskBlt of each in order, the destination's pixels taken once for all of them: a frame's
// sprites, where taking them per sprite costs as much as drawing a small one.
void MaskBlts(QImage& dst, const std::vector<MaskedBlit>& blits);

// Nearest neighbour (COLORONCOLOR): destination pixel (x + dx, y + dy) takes source pixel
// (sx + floor(dx * sw / w), sy + floor(dy * sh / h)).
void StretchBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                int sw, int sh, Rop rop = SRCCOPY);

// Both end points are drawn.
void Line(QImage& dst, int x1, int y1, int x2, int y2, std::uint32_t colorRef);

void FillRect(QImage& dst, int x, int y, int w, int h, std::uint32_t colorRef);

void Clear(QImage& dst, std::uint32_t colorRef);

}  // namespace Gdi

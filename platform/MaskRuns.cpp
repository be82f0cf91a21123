// Finding a sprite picture's runs once, and drawing rows from them: the copy runs are plain
// block copies, the rest the mask ANDed and the image ORed in, pixel by pixel.
#include "platform/MaskRuns.h"

#include <cstring>

namespace Gdi {

namespace {

enum class Effect { Leaves, Copies, Combines };

// Surfaces are Format_RGB32, whose top byte is always 0xFF: a mask that keeps every colour
// bit, over an image with none, leaves such a pixel exactly as it is.
Effect effectOf(QRgb mask, QRgb image)
{
    if ((mask & ~image) == 0)
        return Effect::Copies;
    constexpr QRgb Colour = 0x00FFFFFF;
    if ((mask & Colour) == Colour && (image & Colour) == 0 && ((mask | image) & ~Colour) == ~Colour)
        return Effect::Leaves;
    return Effect::Combines;
}

// A sprite's runs are short: four pixels at a time inline, the last four overlapping the
// ones before, beat a call of memcpy. Source and destination never overlap.
void copyPixels(QRgb* out, const QRgb* in, int count)
{
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            out[i] = in[i];
        return;
    }
    for (int i = 0; i < count - 4; i += 4)
        std::memcpy(out + i, in + i, 4 * sizeof(QRgb));
    std::memcpy(out + count - 4, in + count - 4, 4 * sizeof(QRgb));
}

}  // namespace

void maskRow(QRgb* __restrict out, const QRgb* __restrict mask, const QRgb* __restrict image,
             std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i)
        out[i] = (out[i] & mask[i]) | image[i];
}

MaskRuns::MaskRuns(const QImage& src, int imageX, int maskX, int w, int h)
{
    using Wide = std::int64_t;
    if (src.isNull() || src.format() != QImage::Format_RGB32 || w <= 0 || h <= 0 || imageX < 0
        || maskX < 0 || Wide(imageX) + w > src.width() || Wide(maskX) + w > src.width()
        || h > src.height())
        return;
    sourceKey = src.cacheKey();
    imageLeft = imageX;
    maskLeft = maskX;
    maskAfterImage = qsizetype(maskX - imageX) * qsizetype(sizeof(QRgb));
    width = w;
    height = h;
    rowStart.reserve(std::size_t(h) + 1);
    for (int y = 0; y < h; ++y) {
        rowStart.push_back(runs.size());
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w;) {
            const Effect effect = effectOf(row[maskX + x], row[imageX + x]);
            const int start = x;
            while (x < w && effectOf(row[maskX + x], row[imageX + x]) == effect)
                ++x;
            if (effect != Effect::Leaves)
                runs.push_back({y, start, x - start, effect == Effect::Copies,
                                y * src.bytesPerLine() + qsizetype(imageX + start) * qsizetype(sizeof(QRgb))});
        }
    }
    rowStart.push_back(runs.size());
}

void MaskRuns::draw(std::int64_t sy, std::int64_t h, uchar* out, qsizetype outStride,
                    const uchar* source) const
{
    // One loop over the runs of all the rows, with locals, so that no copy reloads a member.
    const Run* run = runs.data() + rowStart[std::size_t(sy)];
    const Run* const end = runs.data() + rowStart[std::size_t(sy + h)];
    const qsizetype toMask = maskAfterImage;
    for (; run != end; ++run) {
        QRgb* const pixels = reinterpret_cast<QRgb*>(out + (run->row - sy) * outStride) + run->start;
        const uchar* const image = source + run->image;
        if (run->copies)
            copyPixels(pixels, reinterpret_cast<const QRgb*>(image), run->count);
        else
            maskRow(pixels, reinterpret_cast<const QRgb*>(image + toMask),
                    reinterpret_cast<const QRgb*>(image), run->count);
    }
}

}  // namespace Gdi

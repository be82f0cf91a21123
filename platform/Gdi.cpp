// Our own pixel code for the GDI calls the game and the map editor make: plain integer work
// on Format_RGB32 rows, so results do not depend on a paint engine's smoothing or rounding.
#include "platform/Gdi.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Gdi {

namespace {

constexpr QImage::Format surfaceFormat = QImage::Format_RGB32;

// False when there is nothing to draw on.
bool makeSurface(QImage& dst)
{
    if (dst.isNull())
        return false;
    if (dst.format() != surfaceFormat)
        dst.convertTo(surfaceFormat);
    return true;
}

// Taken before the destination is touched: when both are the same image, this copy shares
// its pixels, so the first write detaches the destination and the source stays as it was.
QImage sourcePixels(const QImage& src)
{
    return src.format() == surfaceFormat ? src : src.convertToFormat(surfaceFormat);
}

QRgb* pixelRow(QImage& image, std::int64_t y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
}

const QRgb* constPixelRow(const QImage& image, std::int64_t y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
}

// One axis after clipping: count pixels from position at, and the position from that
// travels with it (the source of a transfer, or the offset into the requested span).
struct Span {
    std::int64_t at = 0;
    std::int64_t from = 0;
    std::int64_t count = 0;
};

// The part of [at, at + size) inside [0, limit). 64 bits, so at + size never overflows.
Span clipSpan(std::int64_t at, std::int64_t from, std::int64_t size, std::int64_t limit)
{
    const std::int64_t skip = std::max<std::int64_t>(0, -at);
    const std::int64_t count = std::min(size - skip, limit - (at + skip));
    if (count <= 0)
        return {};
    return {at + skip, from + skip, count};
}

// Clipped to the destination first, then the surviving part to the source.
Span clipTransfer(int at, int from, int size, int dstLimit, int srcLimit)
{
    const Span inDst = clipSpan(at, from, size, dstLimit);
    const Span inBoth = clipSpan(inDst.from, inDst.at, inDst.count, srcLimit);
    return {inBoth.from, inBoth.at, inBoth.count};
}

void combineRow(QRgb* out, const QRgb* in, std::int64_t count, Rop rop)
{
    switch (rop) {
    case SRCCOPY:
        std::copy_n(in, count, out);
        break;
    case SRCAND:
        for (std::int64_t i = 0; i < count; ++i)
            out[i] &= in[i];
        break;
    case SRCPAINT:
        for (std::int64_t i = 0; i < count; ++i)
            out[i] |= in[i];
        break;
    }
}

// Nearest neighbour along one axis: destination offsets first, first + 1, ... of a span of
// size pixels take source positions from + floor(offset * sourceSize / size). The positions
// never decrease, so those inside the source form one run starting at firstOffset.
struct Samples {
    std::int64_t firstOffset = 0;
    std::vector<int> source;
};

Samples sampleAxis(const Span& offsets, int from, int size, int sourceSize, int sourceLimit)
{
    Samples samples{offsets.from, {}};
    for (std::int64_t offset = offsets.from; offset < offsets.from + offsets.count; ++offset) {
        const std::int64_t position = from + offset * sourceSize / size;
        if (position >= sourceLimit)
            break;
        if (position < 0)
            samples.firstOffset = offset + 1;
        else
            samples.source.push_back(static_cast<int>(position));
    }
    return samples;
}

// One axis of a line: length pixels from start, in direction sign.
struct LineAxis {
    std::int64_t start;
    std::int64_t length;
    std::int64_t sign;
    std::int64_t limit;

    LineAxis(int from, int to, int imageSize)
        : start(from), length(std::abs(std::int64_t(to) - from)), sign(to < from ? -1 : 1),
          limit(imageSize)
    {
    }
    std::int64_t at(std::int64_t step) const { return start + sign * step; }
};

// The steps 0 .. length whose position lies inside the image; empty when first > last.
struct Steps {
    std::int64_t first;
    std::int64_t last;
};

Steps stepsInside(const LineAxis& axis)
{
    if (axis.sign > 0)
        return {std::max<std::int64_t>(0, -axis.start),
                std::min(axis.length, axis.limit - 1 - axis.start)};
    return {std::max<std::int64_t>(0, axis.start - (axis.limit - 1)),
            std::min(axis.length, axis.start)};
}

}  // namespace

QRgb fromColorRef(std::uint32_t colorRef)
{
    return qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

void BitBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop)
{
    if (src.isNull())
        return;
    const QImage source = sourcePixels(src);
    if (!makeSurface(dst))
        return;
    const Span columns = clipTransfer(x, sx, w, dst.width(), source.width());
    const Span rows = clipTransfer(y, sy, h, dst.height(), source.height());
    if (rows.count <= 0 || columns.count <= 0)
        return;
    // Rows found once: scanLine per row costs as much as a small sprite's row.
    const qsizetype inStride = source.bytesPerLine();
    const qsizetype outStride = dst.bytesPerLine();
    const uchar* in = source.constBits() + rows.from * inStride;
    uchar* out = dst.bits() + rows.at * outStride;
    for (std::int64_t r = 0; r < rows.count; ++r, in += inStride, out += outStride)
        combineRow(reinterpret_cast<QRgb*>(out) + columns.at,
                   reinterpret_cast<const QRgb*>(in) + columns.from, columns.count, rop);
}

namespace {

// An image's pixels and their layout, found once for many transfers.
template <class Byte>
struct Pixels {
    Byte* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
};

Pixels<uchar> writablePixels(QImage& image)
{
    return {image.bits(), image.bytesPerLine(), image.width(), image.height()};
}

Pixels<const uchar> readablePixels(const QImage& image)
{
    return {image.constBits(), image.bytesPerLine(), image.width(), image.height()};
}

// A transfer of w x h pixels from (from, sy) to (at, y): the spans of the rows and of the
// mask's and the image's columns after clipping.
struct MaskedSpans {
    Span rows;
    Span maskColumns;
    Span imageColumns;
};

MaskedSpans clipMasked(const MaskedBlit& b, const Pixels<uchar>& out, const Pixels<const uchar>& in)
{
    using Wide = std::int64_t;
    // Most sprites lie inside the display: nothing to clip.
    if (b.x >= 0 && b.y >= 0 && b.w > 0 && b.h > 0 && b.imageX >= 0 && b.maskX >= 0 && b.sy >= 0
        && Wide(b.x) + b.w <= out.width && Wide(b.y) + b.h <= out.height
        && Wide(b.imageX) + b.w <= in.width && Wide(b.maskX) + b.w <= in.width
        && Wide(b.sy) + b.h <= in.height)
        return {{b.y, b.sy, b.h}, {b.x, b.maskX, b.w}, {b.x, b.imageX, b.w}};
    return {clipTransfer(b.y, b.sy, b.h, out.height, in.height),
            clipTransfer(b.x, b.maskX, b.w, out.width, in.width),
            clipTransfer(b.x, b.imageX, b.w, out.width, in.width)};
}

// The mask ANDed and the image ORed in, row by row, from the source's runs where they hold
// the blit's whole rows; false, with nothing drawn, where the two would clip apart, so that
// only the two separate calls give the result.
bool maskRows(const Pixels<uchar>& out, const Pixels<const uchar>& in, const MaskedBlit& blit,
              const MaskRuns* runs)
{
    const MaskedSpans spans = clipMasked(blit, out, in);
    const Span& columns = spans.maskColumns;
    if (columns.at != spans.imageColumns.at || columns.count != spans.imageColumns.count)
        return false;
    if (spans.rows.count <= 0 || columns.count <= 0)
        return true;
    const uchar* from = in.bits + spans.rows.from * in.stride;
    uchar* to = out.bits + spans.rows.at * out.stride + columns.at * qsizetype(sizeof(QRgb));
    // Runs span whole rows: a sprite cut at the display's left or right edge goes pixel by pixel.
    if (runs && columns.count == blit.w
        && runs->cover(blit.imageX, blit.maskX, blit.w, spans.rows.from, spans.rows.count)) {
        runs->draw(spans.rows.from, spans.rows.count, to, out.stride, in.bits);
        return true;
    }
    for (std::int64_t r = 0; r < spans.rows.count; ++r, from += in.stride, to += out.stride)
        maskRow(reinterpret_cast<QRgb*>(to), reinterpret_cast<const QRgb*>(from) + columns.from,
                reinterpret_cast<const QRgb*>(from) + spans.imageColumns.from, columns.count);
    return true;
}

// As MaskBlt always has: the source taken before dst is touched, and where source and
// destination are one image, or the two would clip apart, both calls one after the other.
void maskBltApart(QImage& dst, const MaskedBlit& blit)
{
    const QImage source = sourcePixels(*blit.src);
    if (!makeSurface(dst))
        return;
    if (blit.src != &dst && maskRows(writablePixels(dst), readablePixels(source), blit, nullptr))
        return;
    BitBlt(dst, blit.x, blit.y, blit.w, blit.h, source, blit.maskX, blit.sy, SRCAND);
    BitBlt(dst, blit.x, blit.y, blit.w, blit.h, source, blit.imageX, blit.sy, SRCPAINT);
}

}  // namespace

void MaskBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int imageX, int maskX,
             int sy)
{
    MaskBlts(dst, {{&src, x, y, w, h, imageX, maskX, sy}});
}

void MaskBlts(QImage& dst, const std::vector<MaskedBlit>& blits)
{
    // The common case reads each source in place: dst's pixels taken once, and a source's
    // for as long as the blits share it. After a blit apart dst may be detached: taken again.
    Pixels<uchar> out;
    const QImage* source = nullptr;
    Pixels<const uchar> in;
    const MaskRuns* checked = nullptr;  // the runs last checked against the source
    bool runsHold = false;
    for (const MaskedBlit& blit : blits) {
        if (blit.src != source || !out.bits) {
            if (blit.src->isNull())
                continue;
            if (!makeSurface(dst))
                return;
            if (blit.src == &dst || blit.src->format() != surfaceFormat) {
                maskBltApart(dst, blit);
                out = {};
                continue;
            }
            if (!out.bits)
                out = writablePixels(dst);
            source = blit.src;
            in = readablePixels(*source);
            checked = nullptr;
            runsHold = false;
        }
        if (blit.runs != checked) {
            checked = blit.runs;
            runsHold = checked && checked->describe(*source);
        }
        if (!maskRows(out, in, blit, runsHold ? checked : nullptr)) {
            maskBltApart(dst, blit);
            out = {};
        }
    }
}

void StretchBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                int sw, int sh, Rop rop)
{
    if (src.isNull() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return;
    const QImage source = sourcePixels(src);
    if (!makeSurface(dst))
        return;
    const Samples across = sampleAxis(clipSpan(x, 0, w, dst.width()), sx, w, sw, source.width());
    const Samples down = sampleAxis(clipSpan(y, 0, h, dst.height()), sy, h, sh, source.height());
    std::vector<QRgb> row(across.source.size());
    for (std::size_t r = 0; r < down.source.size(); ++r) {
        const QRgb* in = constPixelRow(source, down.source[r]);
        for (std::size_t c = 0; c < row.size(); ++c)
            row[c] = in[across.source[c]];
        QRgb* out = pixelRow(dst, y + down.firstOffset + std::int64_t(r)) + x + across.firstOffset;
        combineRow(out, row.data(), std::int64_t(row.size()), rop);
    }
}

void Line(QImage& dst, int x1, int y1, int x2, int y2, std::uint32_t colorRef)
{
    if (!makeSurface(dst))
        return;
    const QRgb colour = fromColorRef(colorRef);
    const LineAxis alongX(x1, x2, dst.width());
    const LineAxis alongY(y1, y2, dst.height());
    const bool xMajor = alongX.length >= alongY.length;
    const LineAxis& major = xMajor ? alongX : alongY;
    const LineAxis& minor = xMajor ? alongY : alongX;
    const Steps steps = stepsInside(major);
    if (steps.first > steps.last)
        return;
    if (!xMajor && x1 == x2) {  // the map's stripes: straight down a column
        if (x1 < 0 || x1 >= dst.width())
            return;
        const qsizetype stride = dst.bytesPerLine() / qsizetype(sizeof(QRgb));
        QRgb* pixel = reinterpret_cast<QRgb*>(dst.bits()) + major.at(steps.first) * stride + x1;
        const qsizetype next = major.sign * stride;
        for (std::int64_t step = steps.first; step <= steps.last; ++step, pixel += next)
            *pixel = colour;
        return;
    }

    // Bresenham: at step i the minor axis has moved round(i * minor / major) pixels, halves
    // away from the start. The state at the first visible step is computed directly (in 128
    // bits, the product can pass 2^64), so a line reaching far outside costs only what shows.
    const std::int64_t twiceMajor = 2 * major.length;
    std::int64_t moved = 0;
    std::int64_t error = 0;
    if (twiceMajor > 0) {
        const unsigned __int128 numerator =
            static_cast<unsigned __int128>(2 * steps.first) * minor.length + major.length;
        moved = static_cast<std::int64_t>(numerator / twiceMajor);
        error = static_cast<std::int64_t>(numerator % twiceMajor);
    }
    // One detach for the whole line: scanLine per pixel costs more than the pixel.
    uchar* const bits = dst.bits();
    const qsizetype stride = dst.bytesPerLine();
    for (std::int64_t step = steps.first; step <= steps.last; ++step) {
        const std::int64_t a = major.at(step);
        const std::int64_t b = minor.at(moved);
        if (b >= 0 && b < minor.limit)
            reinterpret_cast<QRgb*>(bits + (xMajor ? b : a) * stride)[xMajor ? a : b] = colour;
        error += 2 * minor.length;
        if (error >= twiceMajor) {
            error -= twiceMajor;
            ++moved;
        }
    }
}

void FillRect(QImage& dst, int x, int y, int w, int h, std::uint32_t colorRef)
{
    if (!makeSurface(dst))
        return;
    const QRgb colour = fromColorRef(colorRef);
    const Span columns = clipSpan(x, 0, w, dst.width());
    const Span rows = clipSpan(y, 0, h, dst.height());
    for (std::int64_t r = 0; r < rows.count; ++r)
        std::fill_n(pixelRow(dst, rows.at + r) + columns.at, columns.count, colour);
}

void Clear(QImage& dst, std::uint32_t colorRef)
{
    FillRect(dst, 0, 0, dst.width(), dst.height(), colorRef);
}

}  // namespace Gdi

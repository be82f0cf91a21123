// A sprite picture's mask and image read once, when it loads, as runs per row: where the
// mask keeps nothing of the display the image is copied, where it keeps some bits the two
// are combined, and elsewhere the display stays as it is. A frame then touches only the
// pixels a sprite covers, with no test per pixel.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace Gdi {

// count pixels of out: the mask ANDed, then the image ORed in.
void maskRow(QRgb* out, const QRgb* mask, const QRgb* image, std::int64_t count);

class MaskRuns {
public:
    MaskRuns() = default;
    // The runs of the w x h pixels of src whose image lies at (imageX, 0) and whose mask at
    // (maskX, 0); none when that is not all inside src.
    MaskRuns(const QImage& src, int imageX, int maskX, int w, int h);

    // True when these are the runs of src as it is now: its pixels have not changed since.
    bool describe(const QImage& src) const { return sourceKey != 0 && src.cacheKey() == sourceKey; }
    // True when a transfer of w x h pixels from (imageX, sy) and (maskX, sy) lies within them.
    bool cover(int imageX, int maskX, int w, std::int64_t sy, std::int64_t h) const
    {
        return imageX == imageLeft && maskX == maskLeft && w == width && sy >= 0 && h > 0
               && sy + h <= height;
    }

    // Rows sy to sy + h - 1 drawn from source, the pixels of the image described: out is
    // the display's pixel under column 0 of row sy, rows outStride bytes apart.
    void draw(std::int64_t sy, std::int64_t h, uchar* out, qsizetype outStride,
              const uchar* source) const;

private:
    struct Run {
        int row;
        int start;
        int count;
        bool copies;       // the mask keeps no bit of the display
        qsizetype image;   // where its first image pixel lies in the source's bytes
    };

    std::int64_t sourceKey = 0;
    int imageLeft = 0;
    int maskLeft = 0;
    qsizetype maskAfterImage = 0;  // bytes from an image pixel to its mask pixel
    int width = 0;
    std::int64_t height = 0;
    std::vector<Run> runs;
    std::vector<std::size_t> rowStart;  // runs of row r: rowStart[r] up to rowStart[r + 1]
};

}  // namespace Gdi

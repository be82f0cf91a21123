// The background with Show Map's stripes laid over it, made once for each background, map
// and display size: a frame with the map shown then starts from a single copy, where
// copying the background and then the stripes touched every pixel twice.
#pragma once

#include <QImage>

#include <cstdint>

class QZMap;

class StripedBackground {
public:
    // What the display holds after the background is copied to its W x H share and the
    // map's stripes are drawn over it, for a background that covers the whole display.
    const QImage& over(const QImage& background, const QZMap& map, int W, int H, QSize display);

private:
    QImage picture;
    std::int64_t background = 0;
    std::uint64_t mapRevision = 0;
    int width = 0;
    int height = 0;
};

// Show Map's stripes, drawn once into a layer and laid over each frame, against the stripes
// drawn square by square as lines: random maps, thin maps of many squares, shares of the
// display larger or smaller than it, and every change to the map after a draw.
#include "platform/Gdi.h"
#include "runtime/QZ.h"
#include "runtime/QZMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

int edge(int size, std::int64_t index, std::int32_t count)
{
    return int(std::nearbyint(double(std::int64_t(size) * index) / count));
}

// Every square, every colour it has, a vertical line at x1 + i, x1 + i + 7, ... up to x2.
void drawAsLines(const QZMap& map, QImage& display, int W, int H)
{
    for (std::int32_t r = 0; r < map.height; ++r)
        for (std::int32_t c = 0; c < map.width; ++c)
            for (int i = 0; i < 7; ++i) {
                if (!map.square(int(r * map.width + c)).getField(i))
                    continue;
                // x2 is inclusive and is also x1 of the next column. In a 4-wide map on 480
                // pixels, colour 1 of square 0 reaches 1 + 7 * 17 = 120, where colour 0 of square
                // 1 is drawn later and wins, so the order of the loops matters.
                const int x2 = edge(W, c + 1, map.width);
                for (int x = edge(W, c, map.width) + i; x <= x2; x += 7)
                    Gdi::Line(display, x, edge(H, r, map.height), x, edge(H, r + 1, map.height),
                              QZ::ColorTable[std::size_t(i)]);
            }
}

QImage ground(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so both images need the same fill before they can be
    // compared.
    image.fill(qRgb(9, 9, 9));
    return image;
}

// Gives every flag a value, set or clear. The remainder is 0 to 99, so 100 percent sets them all.
void paintRandomly(QZMap& map, std::mt19937& random, int percent)
{
    for (int o = 0; o < map.squareCount(); ++o)
        for (int i = 0; i < 7; ++i)
            map.set_offset(o, i, int(random() % 100) < percent);
}

void expectSameAsLines(const QZMap& map, int displayWidth, int displayHeight, int W, int H,
                       const std::string& name)
{
    QImage expected = ground(displayWidth, displayHeight);
    drawAsLines(map, expected, W, H);
    QImage layered = ground(displayWidth, displayHeight);
    map.Draw(layered, W, H, -1);
    EXPECT_TRUE(layered == expected) << name;
}

TEST(MapOverlayTest, RandomMapsLookAsIfDrawnLineByLine)
{
    // The fixed seed makes a failing map come up again on the next run.
    std::mt19937 random(11);
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {4, 4}, {16, 16}, {7, 3}, {33, 29}, {75, 75}, {1, 2000}, {2000, 1}, {600, 3}};
    const struct {
        int displayWidth, displayHeight, W, H;
    } shares[] = {{480, 480, 480, 480}, {100, 70, 100, 70}, {100, 70, 480, 480}, {50, 50, 13, 9},
                  {40, 40, 0, 40}, {40, 40, 40, -40}, {40, 40, -40, 40}};
    for (const auto& size : sizes)
        for (int percent : {5, 40, 100})
            for (const auto& share : shares) {
                // A new map for each share, so no case starts with a layer left by another.
                QZMap map;
                map.Create(size.width, size.height);
                paintRandomly(map, random, percent);
                expectSameAsLines(map, share.displayWidth, share.displayHeight, share.W, share.H,
                                  std::to_string(size.width) + " x " + std::to_string(size.height) + ", "
                                      + std::to_string(percent) + "% on " + std::to_string(share.W) + " x "
                                      + std::to_string(share.H));
            }
}

TEST(MapOverlayTest, EveryChangeAfterADrawShows)
{
    QZMap map;
    map.Create(8, 8);
    // Draws before the first change, so each later step starts from a map that has already been
    // drawn.
    expectSameAsLines(map, 120, 120, 120, 120, "empty");
    map.set_offset(9, 2, true);
    expectSameAsLines(map, 120, 120, 120, 120, "one colour set");
    map.set_offset_all(20, true);
    expectSameAsLines(map, 120, 120, 120, 120, "a whole square set");
    map.set_offset(9, 2, false);
    expectSameAsLines(map, 120, 120, 120, 120, "a colour cleared");
    expectSameAsLines(map, 90, 60, 90, 60, "another display size");
    map.Create(3, 5);
    map.set_offset_all(14, true);
    expectSameAsLines(map, 120, 120, 120, 120, "a new map");
    // Same 3 x 5 size as the map it replaces but with another square set, so comparing sizes alone
    // would not reveal the change.
    QZMap other;
    other.Create(3, 5);
    other.set_offset_all(0, true);
    map = other;
    expectSameAsLines(map, 120, 120, 120, 120, "another map copied in");
}

}  // namespace

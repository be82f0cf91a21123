// The GDI stand-in: raster operations, clipping against both images, nearest-neighbour
// stretching with 64-bit products, and Bresenham lines with both end points.
#include "platform/Gdi.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Draws with the Gdi functions on small in-memory images and compares the pixels with results
// worked out by hand, by a separate rule or by another drawing call. Sources made by numbered
// carry their coordinates in their colours, so a wrong offset shows as a wrong colour. Many
// destinations start as paper, which tells untouched pixels from written ones, and lit turns the
// pixels of one colour into text that a table can hold.
constexpr QRgb paper = 0xFF102030;
// A colour reference has red in its low byte and QRgb has blue there; green is the middle byte in
// both, so inkRef and ink differ only in the alpha byte.
constexpr std::uint32_t inkRef = 0x0000FF00;  // green
constexpr QRgb ink = 0xFF00FF00;

QImage filled(int w, int h, QRgb colour)
{
    // A new QImage has undefined pixels, so the fill is needed before anything is compared.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every pixel tells where it came from: red = x, green = y.
QImage numbered(int w, int h)
{
    // qRgb keeps eight bits per channel, so coordinates must stay below 256. The blue of 0x80
    // differs from the 0x30 in paper, so no numbered pixel passes for paper.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 0x80));
    return image;
}

// Points are listed row by row from the left, whatever order they were drawn in, so a line going
// up from (0,3) still reads (3,0)(2,1)(1,2)(0,3). No match gives an empty string.
std::string lit(const QImage& image, QRgb colour)
{
    std::string points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                points += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return points;
}

TEST(GdiTest, FromColorRef)
{
    const struct {
        std::uint32_t colorRef;
        QRgb expected;
    } cases[] = {
        {0x00000000, 0xFF000000},
        {0x000000FF, 0xFFFF0000},  // red is the low byte
        {0x0000FF00, 0xFF00FF00},
        {0x00FF0000, 0xFF0000FF},
        {0x00123456, 0xFF563412},
        {0xFF123456, 0xFF563412},  // the top byte is not a colour
        {0x00FFFFFF, 0xFFFFFFFF},
    };
    // For 0x00123456 the bytes are blue 0x12, green 0x34 and red 0x56, which gives 0xFF563412.
    for (const auto& c : cases)
        EXPECT_EQ(Gdi::fromColorRef(c.colorRef), c.expected) << std::hex << c.colorRef;
}

TEST(GdiTest, RasterOperationsPerChannel)
{
    // In the "and" case 0xF0 & 0x3C is 0x30, 0xF0 & 0x5A is 0x50 and 0xF0 & 0x0F is 0. The alpha
    // byte must come out as 0xFF each time.
    const struct {
        const char* name;
        Gdi::Rop rop;
        QRgb dst;
        QRgb src;
        QRgb expected;
    } cases[] = {
        {"copy", Gdi::SRCCOPY, 0xFF123456, 0xFFABCDEF, 0xFFABCDEF},
        {"and", Gdi::SRCAND, 0xFFF0F0F0, 0xFF3C5A0F, 0xFF305000},
        {"and with white keeps", Gdi::SRCAND, 0xFF123456, 0xFFFFFFFF, 0xFF123456},
        {"and with black clears", Gdi::SRCAND, 0xFF123456, 0xFF000000, 0xFF000000},
        {"or", Gdi::SRCPAINT, 0xFF0F0F00, 0xFF30F00F, 0xFF3FFF0F},
        {"or with black keeps", Gdi::SRCPAINT, 0xFF123456, 0xFF000000, 0xFF123456},
    };
    for (const auto& c : cases) {
        QImage dst = filled(2, 2, c.dst);
        Gdi::BitBlt(dst, 0, 0, 2, 2, filled(2, 2, c.src), 0, 0, c.rop);
        EXPECT_EQ(lit(dst, c.expected), "(0,0)(1,0)(0,1)(1,1)") << c.name;
    }
}

// Mask then image, as sprites are drawn: each case one pixel over a background.
TEST(GdiTest, MaskThenImage)
{
    const struct {
        const char* name;
        QRgb mask;
        QRgb image;
        QRgb expected;
    } cases[] = {
        {"white mask, black image: background", 0xFFFFFFFF, 0xFF000000, 0xFF204060},
        {"black mask: the image", 0xFF000000, 0xFFFF0000, 0xFFFF0000},
        {"grey mask and grey image: bitwise", 0xFFF0F0F0, 0xFF0F0F0F, 0xFF2F4F6F},
    };
    for (const auto& c : cases) {
        // The image pixel sits at column 0 and its mask at column 1, so the two calls below differ
        // in source column as well as in operation.
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, c.image);
        picture.setPixel(1, 0, c.mask);
        QImage display = filled(3, 3, 0xFF204060);
        // The mask has to go first: it clears the background where it is black, and the image is
        // then added by OR. In the grey case 0x204060 & 0xF0F0F0 stays 0x204060, and OR with
        // 0x0F0F0F gives 0x2F4F6F.
        Gdi::BitBlt(display, 1, 1, 1, 1, picture, 1, 0, Gdi::SRCAND);
        Gdi::BitBlt(display, 1, 1, 1, 1, picture, 0, 0, Gdi::SRCPAINT);
        EXPECT_EQ(display.pixel(1, 1), c.expected) << c.name;
        // A neighbouring pixel shows that a one-pixel transfer stays within its rectangle.
        EXPECT_EQ(display.pixel(0, 0), 0xFF204060u) << c.name;
    }
}

// The destination pixel (X, Y) of a transfer, by the rule rather than by the code.
QRgb expectedBlt(const QImage& src, int X, int Y, int x, int y, int w, int h, int sx, int sy)
{
    // The table uses INT_MIN and INT_MAX, so these differences and sums would overflow an int.
    const long long dx = X - static_cast<long long>(x), dy = Y - static_cast<long long>(y);
    const long long srcX = sx + dx, srcY = sy + dy;
    if (dx < 0 || dy < 0 || dx >= w || dy >= h || srcX < 0 || srcY < 0 || srcX >= src.width() ||
        srcY >= src.height())
        return paper;
    // The bounds check above makes the narrowing to int lossless.
    return src.pixel(int(srcX), int(srcY));
}

TEST(GdiTest, BitBltClipsAgainstBothImages)
{
    const QImage src = numbered(3, 3);
    // In "outside both at once" destination (0,0) is offset (1,1) and reads source (0,2). Row 1
    // would need source row 3, which does not exist, so only three pixels of row 0 change. In "far
    // left with huge size" the right edge is INT_MIN + INT_MAX = -1, so nothing is drawn.
    const struct {
        const char* name;
        int x, y, w, h, sx, sy;
    } cases[] = {
        {"inside", 1, 1, 2, 2, 0, 0},
        {"past the destination's left", -1, 0, 3, 3, 0, 0},
        {"past the destination's top", 0, -2, 3, 3, 0, 0},
        {"past the destination's right", 3, 0, 3, 3, 0, 0},
        {"past the destination's bottom", 0, 2, 3, 3, 0, 0},
        {"before the source's left", 0, 0, 3, 3, -1, 0},
        {"before the source's top", 0, 0, 3, 3, 0, -2},
        {"past the source's right", 0, 0, 5, 3, 1, 0},
        {"past the source's bottom", 0, 0, 3, 4, 0, 2},
        {"outside both at once", -1, -1, 6, 6, -1, 1},
        {"zero width", 0, 0, 0, 3, 0, 0},
        {"negative height", 0, 0, 3, -2, 0, 0},
        {"wholly right of the destination", 5, 0, 3, 3, 0, 0},
        {"wholly beyond the source", 0, 0, 3, 3, 3, 0},
        {"huge size", 0, 0, INT_MAX, INT_MAX, 0, 0},
        {"far left with huge size", INT_MIN, 0, INT_MAX, 3, 0, 0},
        {"source far left, huge size", 0, 0, INT_MAX, 3, INT_MIN, 0},
        {"source far right", 0, 0, INT_MAX, 3, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        QImage dst = filled(5, 4, paper);
        Gdi::BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, Gdi::SRCCOPY);
        // The assertion is fatal, so one wrong pixel ends the test instead of flooding the output.
        for (int Y = 0; Y < dst.height(); ++Y)
            for (int X = 0; X < dst.width(); ++X)
                ASSERT_EQ(dst.pixel(X, Y), expectedBlt(src, X, Y, c.x, c.y, c.w, c.h, c.sx, c.sy))
                    << c.name << " at " << X << "," << Y;
    }
}

TEST(GdiTest, MaskBltIsMaskThenImageInOnePass)
{
    // Image and mask side by side, as a sprite's picture holds them; every pixel differs.
    QImage picture = numbered(8, 4);
    // The mask half mixes set and clear bits, with red 0xF4 to 0xF7 and green 0x0F to 0x3F, unlike
    // a plain black and white mask, so a wrong column can change the result.
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            picture.setPixel(x, y, qRgb(0xF0 | x, 0x0F | (y << 4), 0xAA));
    // Mask and image are clipped separately. With maskX 6 in a picture 8 wide, the mask covers two
    // columns and the image four, so the last two columns get the OR without the AND. With imageX
    // -2 the first two columns get only the AND.
    const struct {
        const char* name;
        int x, y, w, h, imageX, maskX, sy;
    } cases[] = {
        {"inside", 1, 1, 4, 3, 0, 4, 0},
        {"clipped by the destination", -2, -1, 4, 4, 0, 4, 0},
        {"past the destination's corner", 3, 2, 4, 4, 0, 4, 0},
        {"rows clipped by the source", 0, 0, 4, 4, 0, 4, 2},
        {"mask partly outside the source: clipped apart", 0, 0, 4, 4, 0, 6, 0},
        {"image before the source's left", 0, 0, 4, 4, -2, 4, 0},
        {"zero width", 0, 0, 0, 4, 0, 4, 0},
        {"huge size", 0, 0, INT_MAX, INT_MAX, 0, 4, 0},
    };
    for (const auto& c : cases) {
        // Both destinations start as numbered rather than one colour, so what the AND keeps
        // depends on the position.
        QImage expected = numbered(5, 4);
        Gdi::BitBlt(expected, c.x, c.y, c.w, c.h, picture, c.maskX, c.sy, Gdi::SRCAND);
        Gdi::BitBlt(expected, c.x, c.y, c.w, c.h, picture, c.imageX, c.sy, Gdi::SRCPAINT);
        QImage fused = numbered(5, 4);
        Gdi::MaskBlt(fused, c.x, c.y, c.w, c.h, picture, c.imageX, c.maskX, c.sy);
        EXPECT_EQ(fused, expected) << c.name;
    }
    // Its own source: the image part is read after the mask's writes, as two calls do.
    QImage expected = picture;
    // The AND changes columns 0 to 3 and the OR then reads columns 2 to 5, so columns 2 and 3 are
    // read in their masked state.
    Gdi::BitBlt(expected, 0, 0, 4, 4, expected, 4, 0, Gdi::SRCAND);
    Gdi::BitBlt(expected, 0, 0, 4, 4, expected, 2, 0, Gdi::SRCPAINT);
    QImage fused = picture;
    Gdi::MaskBlt(fused, 0, 0, 4, 4, fused, 2, 4, 0);
    EXPECT_EQ(fused, expected) << "same image";
}

TEST(GdiTest, SameImageAsSourceAndDestination)
{
    QImage shifted = numbered(4, 1);
    // The areas overlap. A plain copy from left to right would spread column 0 over the whole row;
    // the expected columns are 0, 1, 2.
    Gdi::BitBlt(shifted, 1, 0, 3, 1, shifted, 0, 0, Gdi::SRCCOPY);
    for (int x = 1; x < 4; ++x)
        EXPECT_EQ(shifted.pixel(x, 0), qRgb(x - 1, 0, 0x80)) << x;

    QImage grown = numbered(4, 4);
    // Destination (1,0) is written from source (0,0), yet (2,0) still needs the old value of
    // (1,0), so the source must be read as it was before the call.
    Gdi::StretchBlt(grown, 0, 0, 4, 4, grown, 0, 0, 2, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(grown.pixel(x, y), qRgb(x / 2, y / 2, 0x80)) << x << "," << y;
}

TEST(GdiTest, OtherFormatsAndNullImages)
{
    // Drawing turns the destination into RGB32 and keeps the pixels it does not cover; an indexed
    // source gives its real colours, not its indexes.
    QImage dst = filled(2, 1, paper).convertToFormat(QImage::Format_RGB888);
    const QImage src = filled(1, 1, 0xFFFF8000).convertToFormat(QImage::Format_Indexed8);
    Gdi::BitBlt(dst, 1, 0, 1, 1, src, 0, 0, Gdi::SRCCOPY);
    EXPECT_EQ(dst.format(), QImage::Format_RGB32);
    EXPECT_EQ(dst.pixel(0, 0), paper);
    EXPECT_EQ(dst.pixel(1, 0), 0xFFFF8000u);

    // A null image on either side makes the call do nothing: the null one stays null and the
    // surface keeps its paper.
    QImage none;
    QImage surface = filled(2, 2, paper);
    Gdi::BitBlt(none, 0, 0, 2, 2, surface, 0, 0, Gdi::SRCCOPY);
    Gdi::StretchBlt(none, 0, 0, 2, 2, surface, 0, 0, 1, 1);
    Gdi::BitBlt(surface, 0, 0, 2, 2, QImage(), 0, 0, Gdi::SRCCOPY);
    Gdi::StretchBlt(surface, 0, 0, 2, 2, QImage(), 0, 0, 1, 1);
    Gdi::Line(none, 0, 0, 1, 1, inkRef);
    Gdi::FillRect(none, 0, 0, 1, 1, inkRef);
    Gdi::Clear(none, inkRef);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(lit(surface, paper), "(0,0)(1,0)(0,1)(1,1)");
}

TEST(GdiTest, StretchBackgroundOverGameArea)
{
    const QImage background = numbered(100, 50);
    QImage display = filled(480, 480, paper);
    Gdi::StretchBlt(display, 0, 0, 480, 480, background, 0, 0, 100, 50);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x)
            ASSERT_EQ(display.pixel(x, y), qRgb(x * 100 / 480, y * 50 / 480, 0x80)) << x << "," << y;
    // Fixed values back up the formula in the loop: 4 * 100 / 480 rounds down to 0 and 5 * 100 /
    // 480 to 1, while rows 9 and 10 give 0 and 1 from a height of 50.
    EXPECT_EQ(display.pixel(4, 9), qRgb(0, 0, 0x80));
    EXPECT_EQ(display.pixel(5, 10), qRgb(1, 1, 0x80));
    EXPECT_EQ(display.pixel(479, 479), qRgb(99, 49, 0x80));
}

// Which source column each destination column shows; -1 leaves the paper.
TEST(GdiTest, StretchColumns)
{
    const QImage src = numbered(7, 1);
    // The source column is sx plus (column - x) * sw / w rounded down. Clipping must not restart
    // that count: with x -2, w 6 and sw 3, destination column 0 is offset 2 and shows 2 * 3 / 6 =
    // 1.
    const struct {
        const char* name;
        int x, w, sx, sw;
        std::vector<int> expected;  // for destination columns 0 to 5
    } cases[] = {
        {"down 7 to 3", 0, 3, 0, 7, {0, 2, 4, -1, -1, -1}},
        {"up 2 to 6", 0, 6, 3, 2, {3, 3, 3, 4, 4, 4}},
        {"destination starts left of the image", -2, 6, 0, 3, {1, 1, 2, 2, -1, -1}},
        {"source starts before the image", 0, 6, -2, 6, {-1, -1, 0, 1, 2, 3}},
        {"source runs past the image", 0, 6, 4, 6, {4, 5, 6, -1, -1, -1}},
        {"zero source width", 0, 6, 0, 0, {-1, -1, -1, -1, -1, -1}},
        {"negative width", 0, -6, 0, 3, {-1, -1, -1, -1, -1, -1}},
        // 32-bit products would overflow: 3 * 1999999999 and 2e9 * 4.
        {"huge, nearly one to one", 0, 2000000000, 0, 1999999999, {0, 0, 1, 2, 3, 4}},
        {"far left, huge width", -2000000000, 2000000004, 0, 4, {3, 3, 3, 3, -1, -1}},
    };
    for (const auto& c : cases) {
        QImage dst = filled(6, 1, paper);
        Gdi::StretchBlt(dst, c.x, 0, c.w, 1, src, c.sx, 0, c.sw, 1);
        for (int x = 0; x < 6; ++x) {
            const int column = c.expected[x];
            EXPECT_EQ(dst.pixel(x, 0), column < 0 ? paper : qRgb(column, 0, 0x80))
                << c.name << " at " << x;
        }
    }
}

TEST(GdiTest, StretchRowsAndRasterOperation)
{
    const QImage src = numbered(1, 4);
    QImage dst = filled(1, 8, 0xFF0000FF);
    Gdi::StretchBlt(dst, 0, -1, 1, 8, src, 0, 1, 1, 4, Gdi::SRCPAINT);
    // Row y shows source row 1 + (y + 1) * 4 / 8, so row 1 gives 2 and row 4 gives 3. Rows 5 and 6
    // would need source row 4, past the image, and row 7 lies below the stretched area.
    const int rows[] = {1, 2, 2, 3, 3, -1, -1, -1};  // destination row 0 is offset 1
    // OR with the blue background raises the source's 0x80 to 0xFF, while red and green come from
    // the source alone.
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(dst.pixel(0, y), rows[y] < 0 ? 0xFF0000FF : qRgb(0, rows[y], 0xFF)) << y;
}

TEST(GdiTest, Lines)
{
    // In the shallow and steep cases an exact half steps on at once: from (0,0) to (4,2), x 1 lies
    // at y 0.5 and is drawn at 1. The huge line is 2^32 - 1 wide, so its middle falls between x -1
    // and x 0, and every visible pixel is already in row 1.
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        std::string expected;
    } cases[] = {
        {"horizontal", 1, 2, 4, 2, "(1,2)(2,2)(3,2)(4,2)"},
        {"horizontal backwards", 4, 2, 1, 2, "(1,2)(2,2)(3,2)(4,2)"},
        {"vertical", 3, 1, 3, 3, "(3,1)(3,2)(3,3)"},
        {"diagonal", 0, 0, 3, 3, "(0,0)(1,1)(2,2)(3,3)"},
        {"diagonal up", 0, 3, 3, 0, "(3,0)(2,1)(1,2)(0,3)"},
        {"shallow", 0, 0, 4, 2, "(0,0)(1,1)(2,1)(3,2)(4,2)"},
        {"steep", 1, 0, 2, 4, "(1,0)(1,1)(2,2)(2,3)(2,4)"},
        {"single point", 2, 2, 2, 2, "(2,2)"},
        {"starts left of the image", -2, 1, 3, 1, "(0,1)(1,1)(2,1)(3,1)"},
        {"ends below the image", 5, 3, 5, 9, "(5,3)(5,4)"},
        {"through a corner", -2, -2, 2, 2, "(0,0)(1,1)(2,2)"},
        {"wholly outside", -5, -5, -1, -1, ""},
        {"passes outside a corner", -3, 1, 1, -3, ""},
        {"huge, tips over at x 0", INT_MIN, 0, INT_MAX, 1,
         "(0,1)(1,1)(2,1)(3,1)(4,1)(5,1)"},
        {"huge vertical", 4, INT_MAX, 4, INT_MIN, "(4,0)(4,1)(4,2)(4,3)(4,4)"},
    };
    for (const auto& c : cases) {
        QImage dst = filled(6, 5, paper);
        Gdi::Line(dst, c.x1, c.y1, c.x2, c.y2, inkRef);
        EXPECT_EQ(lit(dst, ink), c.expected) << c.name;
    }
}

// A line whose visible part starts far from its first end point draws the same pixels as
// the whole line drawn on an image large enough to hold it.
TEST(GdiTest, ClippedLineMatchesWholeLine)
{
    // The first eight entries are four lines, each drawn from both ends, because the end a line
    // starts from can decide how halves are rounded.
    const struct {
        int x1, y1, x2, y2;
    } lines[] = {
        {-300, -100, 400, 250}, {400, 250, -300, -100}, {-100, -300, 250, 400},
        {250, 400, -100, -300}, {-300, 250, 400, -100}, {400, -100, -300, 250},
        {-100, 400, 250, -300}, {250, -300, -100, 400}, {-299, 17, 401, 23},
    };
    // The smallest coordinate is -300 and the largest 401, so the shift brings every line inside
    // the 800 by 800 image, up to 701.
    constexpr int left = 300, top = 300;
    for (const auto& l : lines) {
        QImage small = filled(50, 40, paper);
        QImage whole = filled(800, 800, paper);
        Gdi::Line(small, l.x1, l.y1, l.x2, l.y2, inkRef);
        Gdi::Line(whole, l.x1 + left, l.y1 + top, l.x2 + left, l.y2 + top, inkRef);
        // This cut-out is the area that small shows. The last line has dropped 299 * 6 / 700 =
        // 2.56 rows at x 0, so it must appear in row 20, which a line restarted at the image's
        // edge would miss.
        EXPECT_EQ(small, whole.copy(left, top, 50, 40))
            << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
    }
}

TEST(GdiTest, FillRectAndClear)
{
    // The right and bottom edges are exclusive: from -1 with size 2 only row and column 0 remain.
    // In the last case 2 + INT_MAX does not fit an int, yet pixel (2,2) must still be filled.
    const struct {
        const char* name;
        int x, y, w, h;
        std::string expected;
    } cases[] = {
        {"inside", 1, 1, 2, 1, "(1,1)(2,1)"},
        {"past the top left", -1, -1, 2, 2, "(0,0)"},
        {"past the bottom right", 2, 1, 5, 5, "(2,1)(2,2)"},
        {"zero height", 0, 0, 3, 0, ""},
        {"negative width", 2, 0, -2, 3, ""},
        {"huge from far away", INT_MIN, INT_MIN, INT_MAX, INT_MAX, ""},
        {"huge", 2, 2, INT_MAX, INT_MAX, "(2,2)"},
    };
    for (const auto& c : cases) {
        QImage dst = filled(3, 3, paper);
        Gdi::FillRect(dst, c.x, c.y, c.w, c.h, inkRef);
        EXPECT_EQ(lit(dst, ink), c.expected) << c.name;
    }

    // No numbered pixel equals ink, so each of the six points listed was written by Clear.
    QImage dst = numbered(3, 2);
    Gdi::Clear(dst, inkRef);
    EXPECT_EQ(lit(dst, ink), "(0,0)(1,0)(2,0)(0,1)(1,1)(2,1)");
}

}  // namespace

// Sprite graphics: the ".spr" reader against damaged files, the ".spb" picture, and
// drawing centred, masked, by frame and clipped to what the picture really holds.
#include "TempGame.h"
#include "platform/Rounding.h"
#include "runtime/QZGraphic.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Drawn pixels are counted by comparing with this colour, so a sprite pixel of the same colour
// would go uncounted. Its green of 128 also gives the mask test a channel in which the mask bits
// matter.
const QRgb background = qRgb(0, 128, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// Image and mask side by side, as a ".spb" holds them.
QImage sideBySide(const QImage& image, const QImage& mask)
{
    // The row count comes from the image alone, so the mask must be at least as tall. The widths
    // may differ: the mask starts at column image.width().
    QImage pair(image.width() + mask.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            pair.setPixel(x, y, image.pixel(x, y));
        for (int x = 0; x < mask.width(); ++x)
            pair.setPixel(image.width() + x, y, mask.pixel(x, y));
    }
    return pair;
}

QImage filled(int width, int height, QRgb colour)
{
    // A new QImage of a given size holds undefined pixels until it is filled.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Frame k of an animated graphic is filled with colours[k], all of it opaque.
QImage stackedFrames(int width, int height, const std::vector<QRgb>& colours)
{
    // Frame k takes the rows from k * height on, with its colour in the left half and a black mask
    // in the right half. Four 4 x 4 frames make a picture of 8 x 16, with frame 2 in rows 8 to 11.
    QImage pair(2 * width, height * int(colours.size()), QImage::Format_RGB32);
    for (int k = 0; k < int(colours.size()); ++k)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 2 * width; ++x)
                pair.setPixel(x, k * height + y, x < width ? colours[std::size_t(k)] : black);
    return pair;
}

// After a load the graphic points to surface and holds no picture of its own, so surface has to
// outlive it. Members are destroyed in reverse order, which is why surface is declared before
// graphic.
class QZGraphicTest : public ::testing::Test {
protected:
    TempGame game;
    QImage surface;
    QZGraphic graphic;
    QImage display = filled(200, 200, background);

    // A failed ASSERT_TRUE leaves just this helper and not the calling test, so callers still
    // check the result of load themselves. The same name may be written again, as the tests that
    // loop over cases do.
    void writePair(const std::string& name, const std::string& spr, const QImage& spb)
    {
        game.writeFile(game.gameFile(QString::fromStdString(name + ".spr")), spr);
        ASSERT_TRUE(spb.save(game.gameFile(QString::fromStdString(name + ".spb")), "BMP"));
    }
    // The name carries no extension, since load finds both the ".spr" and the ".spb" from it.
    bool load(const std::string& name) { return graphic.load("games\\test\\", name, surface); }

    // The pixels of display that are no longer the background.
    int drawnPixels() const
    {
        int count = 0;
        for (int y = 0; y < display.height(); ++y)
            for (int x = 0; x < display.width(); ++x)
                count += display.pixel(x, y) != background;
        return count;
    }
};

TEST_F(QZGraphicTest, ReadsTheDescriptionOrFails)
{
    // In rows that must fail, the kind and the three numbers are fillers and are not compared. The
    // first line is a title and is skipped, so a description standing there alone does not count.
    // Sizes of zero or less load as they are and matter later, in drawing. The binary row passes
    // its length of 8 because the text contains zero bytes, at which a plain C string would end.
    struct Case {
        const char* name;
        std::string spr;
        bool loads;
        int kind, width, height, frames;
    } cases[] = {
        {"typical", "Title\r\nAnimated, 32, 32, 4\r\n", true, QZGraphic::Animated, 32, 32, 4},
        {"simple", "t\r\nSimple, 16, 16, 1\r\n", true, QZGraphic::Simple, 16, 16, 1},
        {"rotating", "t\r\nRotating, 8, 4, 36\r\n", true, QZGraphic::Rotating, 8, 4, 36},
        {"kind in quotes", "t\r\n\"Simple\", 16, 16, 1\r\n", true, QZGraphic::Simple, 16, 16, 1},
        {"fields on lines of their own", "t\r\nSimple\r\n16\r\n16\r\n1\r\n", true, QZGraphic::Simple, 16, 16, 1},
        {"lone line feeds", "t\nSimple,16,16,1", true, QZGraphic::Simple, 16, 16, 1},
        {"anything after ignored", "t\r\nSimple, 16, 16, 1, 99, x\r\nmore\r\n", true, QZGraphic::Simple, 16, 16, 1},
        {"zero and negative sizes", "t\r\nAnimated, 0, -3, -1\r\n", true, QZGraphic::Animated, 0, -3, -1},
        {"kind in lower case", "t\r\nsimple, 16, 16, 1\r\n", false, 0, 0, 0, 0},
        {"unknown kind", "t\r\nMoving, 16, 16, 1\r\n", false, 0, 0, 0, 0},
        {"empty file", "", false, 0, 0, 0, 0},
        {"first line only", "Simple, 16, 16, 1\r\n", false, 0, 0, 0, 0},
        {"too few fields", "t\r\nSimple, 16, 16\r\n", false, 0, 0, 0, 0},
        {"field that is no number", "t\r\nSimple, 16, big, 1\r\n", false, 0, 0, 0, 0},
        {"number with a tail", "t\r\nSimple, 16x, 16, 1\r\n", false, 0, 0, 0, 0},
        {"number beyond 32 bits", "t\r\nSimple, 4294967296, 16, 1\r\n", false, 0, 0, 0, 0},
        {"unclosed quote", "t\r\n\"Simple, 16, 16, 1\r\n", false, 0, 0, 0, 0},
        {"binary bytes", std::string("\x00\xFF\x01,\x02\r\n\x00", 8), false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh graphic and picture per case make sure that nothing from an earlier successful
        // load can hide what a failed one leaves behind.
        QZGraphic read;
        QImage picture;
        // The picture is valid in each case, so a failure can only come from the description. Its
        // 32 x 16 pixels do not fit most of the sizes described, and load accepts that too.
        writePair("g", c.spr, filled(32, 16, black));
        ASSERT_EQ(read.load("games\\test\\", "g", picture), c.loads);
        if (!c.loads) {
            // A failed load leaves the picture null and the name empty, even though the ".spb"
            // beside it could have been read.
            EXPECT_TRUE(picture.isNull());
            EXPECT_EQ(read.getName(), "");
            continue;
        }
        EXPECT_EQ(read.getName(), "g");
        EXPECT_EQ(read.kind(), c.kind);
        EXPECT_EQ(read.widthOfFrame(), c.width);
        EXPECT_EQ(read.heightOfFrame(), c.height);
        EXPECT_EQ(read.frames(), c.frames);
        // The addresses are compared: the graphic must refer to the caller's image, not to a copy.
        EXPECT_EQ(read.surface(), &picture);
        EXPECT_EQ(picture.size(), QSize(32, 16));
    }
}

TEST_F(QZGraphicTest, FailsWithoutALoadablePictureOrOutsideTheGamesFolder)
{
    // The description is good for each name that has one, so the picture or the place of the files
    // has to cause the failure.
    const std::string spr = "t\r\nSimple, 16, 16, 1\r\n";
    game.writeFile(game.gameFile("nopicture.spr"), spr);
    game.writeFile(game.gameFile("text.spr"), spr);
    game.writeFile(game.gameFile("text.spb"), "not a picture\r\n");
    game.writeFile(game.gameFile("png.spr"), spr);
    // The content is a proper picture, but of another format than BMP, and the extension does not
    // make up for that.
    ASSERT_TRUE(filled(32, 16, black).save(game.gameFile("png.spb"), "PNG"));
    game.writeFile(game.path("outside.spr"), spr);
    ASSERT_TRUE(filled(32, 16, black).save(game.path("outside.spb"), "BMP"));
    for (const char* name : {"missing", "nopicture", "text", "png", "..\\..\\outside", "/outside"}) {
        EXPECT_FALSE(load(name)) << name;
        EXPECT_TRUE(surface.isNull()) << name;
    }
}

TEST_F(QZGraphicTest, DrawsCentredWithHalvesToEven)
{
    // 33 x 5 opaque: from 83.5 and 47.5 the top-left pixel lands on (84, 48).
    writePair("wide", "t\r\nSimple, 33, 5, 1\r\n", sideBySide(filled(33, 5, qRgb(255, 0, 0)), filled(33, 5, black)));
    ASSERT_TRUE(load("wide"));
    // The corner is 100 - 16.5 = 83.5 and 50 - 2.5 = 47.5. With the first pixel on (84, 48), the
    // last one is on (84 + 32, 48 + 4) = (116, 52).
    graphic.Draw(display, 100, 50, 0);
    EXPECT_EQ(display.pixel(84, 48), qRgb(255, 0, 0));
    EXPECT_EQ(display.pixel(116, 52), qRgb(255, 0, 0));
    EXPECT_EQ(display.pixel(83, 48), background);
    EXPECT_EQ(display.pixel(117, 48), background);
    EXPECT_EQ(display.pixel(84, 47), background);
    EXPECT_EQ(display.pixel(84, 53), background);
    EXPECT_EQ(drawnPixels(), 33 * 5);
}

TEST_F(QZGraphicTest, TheCornerIsTheCentreLessHalfTheSizeWithHalvesToEven)
{
    // The small centres put halves on both sides of zero: size 1 gives -1.5 and so -2 at centre
    // -1, but 0.5 and so 0 at centre 1. The outer ones reach the limits of 32 bits, where size 2
    // at INT_MIN would need the corner -2147483649.
    const int centres[] = {-7, -6, -1, 0, 1, 6, 7, INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
    for (const int size : {1, 2, 3, 4, 33}) {
        const std::string name = "size" + std::to_string(size);
        const std::string spr = "t\r\nSimple, " + std::to_string(size) + ", " + std::to_string(size) + ", 1\r\n";
        writePair(name, spr, sideBySide(filled(size, size, white), filled(size, size, black)));
        ASSERT_TRUE(load(name));
        for (const int centre : centres) {
            std::int32_t corner = 0;
            // Dividing by 2.0 keeps the half that an integer division would drop, and working in
            // double keeps the subtraction from overflowing near INT_MIN.
            const bool fits = Rounding::toInt32(centre - size / 2.0, corner);
            Gdi::MaskedBlit blit;
            // When the corner does not fit, blitAt has to return false, and the coordinates in
            // blit are then not looked at.
            ASSERT_EQ(graphic.blitAt(centre, centre, 0, blit), fits) << size << " at " << centre;
            if (fits) {
                EXPECT_EQ(blit.x, corner) << size << " at " << centre;
                EXPECT_EQ(blit.y, corner) << size << " at " << centre;
            }
        }
    }
}

TEST_F(QZGraphicTest, MaskKeepsTheBackgroundWhereTransparent)
{
    // Column 0: transparent (black image, white mask); column 1: opaque red; column 2:
    // grey mask and grey image combine bitwise.
    QImage image = filled(3, 1, black);
    QImage mask = filled(3, 1, white);
    image.setPixel(1, 0, qRgb(255, 0, 0));
    mask.setPixel(1, 0, black);
    image.setPixel(2, 0, qRgb(0x0F, 0x0F, 0x0F));
    mask.setPixel(2, 0, qRgb(0xF0, 0xF0, 0xF0));
    writePair("masked", "t\r\nSimple, 3, 1, 1\r\n", sideBySide(image, mask));
    ASSERT_TRUE(load("masked"));
    graphic.Draw(display, 10, 10, 0);  // from (8.5, 9.5): x 8, y 10
    EXPECT_EQ(display.pixel(8, 10), background);
    EXPECT_EQ(display.pixel(9, 10), qRgb(255, 0, 0));
    // A pixel becomes (background & mask) | image. For green that is 128 & 0xF0 = 0x80, then 0x80
    // | 0x0F = 0x8F. A white mask with a black image therefore changes nothing, and a black mask
    // lets the image replace the background.
    EXPECT_EQ(display.pixel(10, 10), qRgb((0 & 0xF0) | 0x0F, (128 & 0xF0) | 0x0F, (0 & 0xF0) | 0x0F));
}

TEST_F(QZGraphicTest, AnimatedFramesByRowAndFirstFrameOtherwise)
{
    // The picture has these four frames in each case, whatever the description says, so a wrongly
    // chosen frame shows up as a wrong colour.
    const std::vector<QRgb> colours = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 255, 255)};
    // Frame numbers wrap into 0 to FRAMES - 1, also from below: -1 of 4 is 3, where the % operator
    // of C++ alone would give -1. With FRAMES of 0 or less there is nothing to divide by, and the
    // top frame is drawn.
    struct Case {
        const char* name;
        std::string kindAndFrames;
        int frameOrAngle;
        QRgb expected;
    } cases[] = {
        {"frame 0 is the top one", "Animated, 4, 4, 4", 0, colours[0]},
        {"frame 2", "Animated, 4, 4, 4", 2, colours[2]},
        {"frame 5 of 4 is frame 1", "Animated, 4, 4, 4", 5, colours[1]},
        {"frame -1 of 4 is the last", "Animated, 4, 4, 4", -1, colours[3]},
        {"simple ignores the frame", "Simple, 4, 4, 4", 2, colours[0]},
        {"rotating ignores the frame", "Rotating, 4, 4, 4", 2, colours[0]},
        {"FRAMES of 0", "Animated, 4, 4, 0", 3, colours[0]},
        {"negative FRAMES", "Animated, 4, 4, -2", 3, colours[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count covers the whole display, so what the previous case drew has to go first.
        display = filled(200, 200, background);
        writePair("anim", "t\r\n" + c.kindAndFrames + "\r\n", stackedFrames(4, 4, colours));
        ASSERT_TRUE(load("anim"));
        graphic.Draw(display, 50, 50, c.frameOrAngle);
        // A 4 x 4 frame centred on 50 covers 48 to 51. Two opposite corners of the right colour
        // and a count of 16 show that one whole frame was drawn and nothing around it.
        EXPECT_EQ(display.pixel(48, 48), c.expected);
        EXPECT_EQ(display.pixel(51, 51), c.expected);
        EXPECT_EQ(drawnPixels(), 16);
    }
}

TEST_F(QZGraphicTest, PictureSmallerThanTheDescriptionIsClipped)
{
    // The mask is looked for at the described width, not in the middle of the picture: at width 16
    // a picture of 20 columns has mask columns 16 to 19, hence 4 drawn columns. Frame 1 of height
    // 16 starts at row 16, so 24 rows leave it 8. With the huge frame height, frame 2 starts at 2
    // * 2147483647, which would wrap to -2 in 32 bits and must not pass for a row near the
    // picture.
    struct Case {
        const char* name;
        std::string spr;
        QSize picture;
        int frame;
        int pixels;  // drawn: only where both image and mask lie in the picture
    } cases[] = {
        {"mask half cut to 4 columns", "Simple, 16, 16, 1", {20, 16}, 0, 4 * 16},
        {"no mask at all", "Simple, 16, 16, 1", {16, 16}, 0, 0},
        {"rows cut", "Simple, 16, 16, 1", {32, 10}, 0, 16 * 10},
        {"second frame half there", "Animated, 16, 16, 4", {32, 24}, 1, 16 * 8},
        {"third frame missing", "Animated, 16, 16, 4", {32, 24}, 2, 0},
        {"huge sizes", "Animated, 2147483647, 2147483647, 2147483647", {32, 16}, 2147483647, 0},
        {"huge frame height", "Animated, 8, 2147483647, 3", {16, 16}, 2, 0},
        {"zero width", "Simple, 0, 16, 1", {32, 16}, 0, 0},
        {"negative height", "Simple, 16, -16, 1", {32, 16}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display = filled(200, 200, background);
        // The colours are split at the middle of the real picture, whatever width is described. In
        // the 20-column case red ends at column 9, which still covers the 4 columns that are
        // drawn.
        const int half = c.picture.width() / 2;
        writePair("small", "t\r\n" + c.spr + "\r\n",
                  sideBySide(filled(half, c.picture.height(), qRgb(255, 0, 0)),
                             filled(c.picture.width() - half, c.picture.height(), black)));
        ASSERT_TRUE(load("small"));
        graphic.Draw(display, 100, 100, c.frame);
        EXPECT_EQ(drawnPixels(), c.pixels);
    }
}

TEST_F(QZGraphicTest, DrawnPartlyOffTheDisplayIsClippedThere)
{
    writePair("ball", "t\r\nSimple, 16, 16, 1\r\n", sideBySide(filled(16, 16, qRgb(255, 0, 0)), filled(16, 16, black)));
    ASSERT_TRUE(load("ball"));
    graphic.Draw(display, 0, 199, 0);  // from (-8, 191)
    // Columns -8 to 7 leave 0 to 7 on the display, and rows 191 to 206 leave 191 to 199: 8 columns
    // by 9 rows.
    EXPECT_EQ(drawnPixels(), 8 * 9);
    // The corner would be at x -2147483655, below the 32-bit range, so nothing is drawn. The
    // display was not cleared, so the count stays at that of the first draw.
    graphic.Draw(display, -2147483647, 2147483647, 0);
    EXPECT_EQ(drawnPixels(), 8 * 9);
}

}  // namespace

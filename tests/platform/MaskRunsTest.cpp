// A sprite drawn from its picture's runs shows exactly what the mask's SRCAND and then the
// image's SRCPAINT show, wherever it stands, cut by any edge of the display.
#include "platform/Gdi.h"

#include <gtest/gtest.h>

namespace {

constexpr int FrameWidth = 5;
constexpr int FrameHeight = 3;

// Two frames, one above the other, image on the left and mask on the right; in each row
// pixels the mask hides wholly, pixels it leaves alone (black image, white mask) and
// pixels it keeps in part.
QImage twoFrames()
{
    QImage picture(2 * FrameWidth, 2 * FrameHeight, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < FrameWidth; ++x) {
            const int kind = (x + 2 * y) % 3;
            const QRgb image = kind == 0 ? qRgb(10 + 40 * x, 20 * y, 200) : kind == 1 ? qRgb(0, 0, 0) : qRgb(0x30, 0x0F, 0xC0);
            const QRgb mask = kind == 0 ? qRgb(0, 0, 0) : kind == 1 ? qRgb(255, 255, 255) : qRgb(0x0F, 0xF0, 0x3C);
            picture.setPixel(x, y, image);
            picture.setPixel(FrameWidth + x, y, mask);
        }
    return picture;
}

QImage paper()
{
    QImage display(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            display.setPixel(x, y, qRgb(30 * x, 40 * y, 90));
    return display;
}

QImage maskThenImage(const QImage& picture, int x, int y, int w, int h, int sy)
{
    QImage display = paper();
    Gdi::BitBlt(display, x, y, w, h, picture, FrameWidth, sy, Gdi::SRCAND);
    Gdi::BitBlt(display, x, y, w, h, picture, 0, sy, Gdi::SRCPAINT);
    return display;
}

}  // namespace

TEST(MaskRunsTest, DrawsWhatTheMaskAndTheImageDrawAtEveryPlace)
{
    const QImage picture = twoFrames();
    const Gdi::MaskRuns runs(picture, 0, FrameWidth, FrameWidth, picture.height());
    const struct {
        const char* name;
        int w;
        int h;
        int sy;
    } transfers[] = {
        {"the first frame", FrameWidth, FrameHeight, 0},
        {"the second frame", FrameWidth, FrameHeight, FrameHeight},
        {"narrower than the runs", FrameWidth - 1, FrameHeight, 0},
        {"past the picture's last row", FrameWidth, FrameHeight + 1, FrameHeight},
    };
    for (const auto& t : transfers)
        for (int y = -FrameHeight - 1; y <= 6; ++y)
            for (int x = -FrameWidth - 1; x <= 8; ++x) {
                QImage drawn = paper();
                Gdi::MaskBlts(drawn, {{&picture, x, y, t.w, t.h, 0, FrameWidth, t.sy, &runs}});
                EXPECT_EQ(drawn, maskThenImage(picture, x, y, t.w, t.h, t.sy))
                    << t.name << " at " << x << ", " << y;
            }
}

TEST(MaskRunsTest, RunsOfAPictureChangedSinceAreNotUsed)
{
    QImage picture = twoFrames();
    const Gdi::MaskRuns runs(picture, 0, FrameWidth, FrameWidth, picture.height());
    Gdi::FillRect(picture, FrameWidth, 0, FrameWidth, picture.height(), 0x000000);  // hides all
    QImage drawn = paper();
    Gdi::MaskBlts(drawn, {{&picture, 1, 1, FrameWidth, FrameHeight, 0, FrameWidth, 0, &runs}});
    EXPECT_EQ(drawn, maskThenImage(picture, 1, 1, FrameWidth, FrameHeight, 0));
}

TEST(MaskRunsTest, NoRunsForATransferOutsideThePicture)
{
    const QImage picture = twoFrames();
    const Gdi::MaskRuns beyond(picture, 0, FrameWidth + 1, FrameWidth, picture.height());
    EXPECT_FALSE(beyond.describe(picture));
    const Gdi::MaskRuns tooTall(picture, 0, FrameWidth, FrameWidth, picture.height() + 1);
    EXPECT_FALSE(tooTall.describe(picture));
    const Gdi::MaskRuns fits(picture, 0, FrameWidth, FrameWidth, picture.height());
    EXPECT_TRUE(fits.describe(picture));
}

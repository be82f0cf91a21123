// Pictures are told apart by their bytes, not their names; every format the game
// platform could not load is refused, and so is a damaged or oversized picture.
#include "platform/Picture.h"

#include "fakes/EncodedPicture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The bytes of a literal, its zero bytes included.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// Qt writes no GIF: a 2 x 1 GIF, red then blue, by hand.
const QByteArray gifRedBlue = bytes(
    "GIF89a\x02\x00\x01\x00\x80\x00\x00"   // screen 2 x 1, a global table of two colours
    "\xFF\x00\x00\x00\x00\xFF"             // red, blue
    "\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00"  // the image, 2 x 1
    "\x02\x02\x44\x0A\x00"                 // LZW: clear, 0, 1, end
    "\x3B");

QImage redBlue()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    return image;
}

// A BMP header that claims a size but holds no pixels.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray header(54, '\0');
    auto put32 = [&header](int at, qint32 v) { std::memcpy(header.data() + at, &v, 4); };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    header[26] = 1;
    header[28] = 24;
    return header;
}

class PictureTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(PictureTest, LoadsBmpGifAndJpegByContentAsRgb32)
{
    const QImage expected = redBlue();
    struct Case {
        const char* name;  // the extension says nothing
        QByteArray bytes;
        bool exactPixels;  // JPEG is lossy
    } cases[] = {
        {"picture.bmp", encodedPicture(expected, "BMP"), true},
        {"picture.spb", gifRedBlue, true},
        {"picture.gif", encodedPicture(expected.scaled(16, 8), "JPEG"), false},
        {"jpeg-named.bmp", encodedPicture(expected.scaled(16, 8), "JPEG"), false},
        {"no-extension", encodedPicture(expected, "BMP"), true},
    };
    for (const Case& c : cases) {
        QImage out;
        ASSERT_TRUE(Picture::load(write(c.name, c.bytes), out)) << c.name;
        EXPECT_EQ(out.format(), QImage::Format_RGB32) << c.name;
        if (c.exactPixels) {
            EXPECT_EQ(out.pixel(0, 0), qRgb(255, 0, 0)) << c.name;
            EXPECT_EQ(out.pixel(1, 0), qRgb(0, 0, 255)) << c.name;
        } else {
            EXPECT_GT(qRed(out.pixel(0, 0)), 200) << c.name;
            EXPECT_GT(qBlue(out.pixel(15, 0)), 200) << c.name;
        }
    }
}

// A picture's bytes with the size its header claims replaced: the JPEG's frame header, the
// GIF's screen and image.
QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QByteArray jpeg = encodedPicture(QImage(16, 16, QImage::Format_RGB32), "JPEG");
    const qsizetype frame = jpeg.indexOf(bytes("\xFF\xC0"));
    const char size[] = {char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF)};
    return jpeg.replace(frame + 5, 4, size, 4);
}

QByteArray gifClaiming(quint16 width, quint16 height)
{
    QByteArray gif = gifRedBlue;
    const char size[] = {char(width & 0xFF), char(width >> 8), char(height & 0xFF), char(height >> 8)};
    gif.replace(6, 4, size, 4);
    return gif.replace(13 + 6 + 5, 4, size, 4);
}

TEST_F(PictureTest, RefusesOtherFormatsDamageAndHugeSizes)
{
    const QByteArray bmp = encodedPicture(redBlue().scaled(64, 64), "BMP");
    const QByteArray jpeg = encodedPicture(redBlue().scaled(64, 64), "JPEG");
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"png.bmp", encodedPicture(redBlue(), "PNG")},
        {"text.gif", "GIF is a picture format\r\n"},
        {"empty.bmp", ""},
        {"bmp-cut-in-header.bmp", bmp.left(30)},
        {"jpeg-cut.jpg", jpeg.left(jpeg.size() / 2)},
        {"gif-cut.gif", gifRedBlue.left(12)},
        {"bmp-too-wide.bmp", bmpHeader(Picture::MaxSide + 1, 1)},
        {"bmp-too-high.bmp", bmpHeader(1, Picture::MaxSide + 1)},
        {"bmp-16384.bmp", bmpHeader(16384, 16384)},
        {"jpeg-16384.jpg", jpegClaiming(16384, 16384)},
        {"jpeg-too-wide.jpg", jpegClaiming(Picture::MaxSide + 1, 16)},
        {"gif-16384.gif", gifClaiming(16384, 16384)},
        {"gif-too-high.gif", gifClaiming(2, Picture::MaxSide + 1)},
        {"bmp-huge.bmp", bmpHeader(1000000, 1000000)},
        {"gif-huge.gif", bytes("GIF89a\xFF\xFF\xFF\xFF\x00\x00\x00"
                               "\x2C\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x02\x02\x44\x0A\x00\x3B")},
    };
    for (const Case& c : cases) {
        QImage out(3, 3, QImage::Format_RGB32);
        EXPECT_FALSE(Picture::load(write(c.name, c.bytes), out)) << c.name;
        EXPECT_EQ(out.size(), QSize(3, 3)) << c.name << ": untouched";
    }
    QImage out;
    EXPECT_FALSE(Picture::load(dir.filePath("missing.bmp"), out));
    // The claims patched in are read: the same bytes with a small claim load.
    EXPECT_TRUE(Picture::load(write("jpeg-16.jpg", jpegClaiming(16, 16)), out));
    EXPECT_TRUE(Picture::load(write("gif-2.gif", gifClaiming(2, 1)), out));
}

}  // namespace

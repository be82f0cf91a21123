// A picture as the bytes of a file in the given format ("BMP", "GIF", "JPEG").
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QByteArray encodedPicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture of one colour.
inline QImage filledPicture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Qt writes no GIF: a red 1 x 1 one by hand.
inline const QByteArray redDotGif = QByteArray::fromHex(
    "47494638396101000100800000ff000000000021f90401000000002c00000000010001000002024401003b");

// What a picture box shows, for the tests of the windows that show pictures.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

// The colour in the middle of the box's picture, opaque; 0 when it shows none.
inline QRgb shownColour(const QLabel* image)
{
    const QPixmap picture = image->pixmap();
    if (picture.isNull())
        return 0;
    const QImage shown = picture.toImage();
    return shown.pixel(shown.width() / 2, shown.height() / 2) | 0xFF000000;
}

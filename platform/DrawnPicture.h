// The project draws its own button pictures in code; this is the canvas they share.
#pragma once

#include <QPainter>
#include <QPixmap>

// A transparent picture of the size with draw's painting on it, antialiased.
inline QPixmap drawnPicture(int width, int height, void (*draw)(QPainter&))
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return picture;
}

// The map editor's picture boxes paint the images the model keeps.
#include "mapeditor/MapPicture.h"

#include <QPainter>
#include <qdrawutil.h>

MapPicture::MapPicture(QWidget* parent, const char* name, const QImage& image, int border)
    : QWidget(parent), image(image), border(border)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (border > 0)
        qDrawWinPanel(&p, rect(), palette(), true);
    p.drawImage(border, border, image);
}

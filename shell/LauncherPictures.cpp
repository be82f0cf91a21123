/*
 * Paints a button's face into an off-screen image in layers: the orange ground, then the yellow
 * and red edge bands, then the word, so each step may cover the one before.
 */
#include "shell/LauncherPictures.h"

#include "platform/Faces.h"

#include <QPainter>

namespace LauncherPictures {

namespace {

constexpr int Edge = 3;

const QColor orange(255, 128, 0);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

// Each edge a band Edge pixels deep, mitred at the two corners where the light changes.
void drawEdges(QPainter& painter)
{
    // With no pen the polygons are pure fill; an outline would put extra pixels beyond the bands.
    painter.setPen(Qt::NoPen);
    painter.setBrush(yellow);
    painter.drawPolygon(QPolygon({{0, 0}, {Width, 0}, {Width - Edge, Edge}, {Edge, Edge},
                                  {Edge, Height - Edge}, {0, Height}}));
    painter.setBrush(red);
    painter.drawPolygon(QPolygon({{Width, 0}, {Width, Height}, {0, Height}, {Edge, Height - Edge},
                                  {Width - Edge, Height - Edge}, {Width - Edge, Edge}}));
}

}  // namespace

QImage wordButton(const QString& word)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(orange);
    QPainter painter(&picture);
    drawEdges(painter);
    QFont font = Faces::arial();
    font.setBold(true);
    // A size in pixels keeps the word in proportion to the fixed 100 by 30 picture whatever the
    // screen's resolution.
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, word.toUpper());
    return picture;
}

}  // namespace LauncherPictures

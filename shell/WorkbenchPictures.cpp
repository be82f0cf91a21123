/*
 * Draws the button pictures and the window icon as plain shapes on a grid of 20 by 20 units. The
 * drawing functions set the pen and brush they need, so they can be layered: the three window
 * buttons and the icon start from drawWindow and paint over it. A button's value indexes the table
 * of functions, so the table and the enum must keep the same order.
 */
#include "shell/WorkbenchPictures.h"

#include "platform/DrawnPicture.h"

#include <QPainter>
#include <QPolygonF>

namespace WorkbenchPictures {

namespace {

const QColor ink(40, 40, 90);
const QColor go(30, 150, 50);
const QColor halt(200, 30, 30);
const QColor titleBar(40, 80, 180);
const QColor paper(250, 250, 240);

void drawPlay(QPainter& p)
{
    p.setPen(QPen(go.darker(), 1));
    p.setBrush(go);
    p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(17, 10), QPointF(5, 17)}));
}

// One statement on: a short play arrow against a bar.
void drawStep(QPainter& p)
{
    p.setPen(QPen(go.darker(), 1));
    p.setBrush(go);
    p.drawPolygon(QPolygonF({QPointF(3, 4), QPointF(12, 10), QPointF(3, 16)}));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(13.5, 4, 3, 12));
}

void drawPause(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Bars from 5 to 8.5 and from 11.5 to 15 leave 5 units free on either side.
    p.drawRect(QRectF(5, 4, 3.5, 12));
    p.drawRect(QRectF(11.5, 4, 3.5, 12));
}

void drawStop(QPainter& p)
{
    p.setPen(QPen(halt.darker(), 1));
    p.setBrush(halt);
    p.drawRect(QRectF(4.5, 4.5, 11, 11));
}

// The three window buttons share a small window with a title bar; each fills it its way.
void drawWindow(QPainter& p)
{
    p.setPen(ink);
    p.setBrush(paper);
    // The one-unit outline centred on 1.5 covers 1 to 2, and on 18.5 covers 18 to 19, so the title
    // bar from 2 to 18 fits just inside it.
    p.drawRect(QRectF(1.5, 2.5, 17, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(titleBar);
    p.drawRect(QRectF(2, 3, 16, 3));
}

void drawCodeWindow(QPainter& p)
{
    drawWindow(p);
    p.setPen(QPen(ink, 1));
    // The middle two lines start 2 units further in, like the body of a block.
    const int indents[] = {0, 2, 2, 0};
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(4.5 + indents[i], 8.5 + 2.5 * i), QPointF(15.5, 8.5 + 2.5 * i));
}

void drawResWindow(QPainter& p)
{
    drawWindow(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 20));
    p.drawEllipse(QPointF(13.5, 9.5), 2, 2);
    p.setBrush(go);
    p.drawPolygon(QPolygonF({QPointF(3, 16), QPointF(8, 9), QPointF(12, 16)}));
}

void drawPropWindow(QPainter& p)
{
    drawWindow(p);
    for (int i = 0; i < 3; ++i) {
        // Rows at 8, 11 and 14; the white box reaches half a unit above and below its bar.
        const qreal y = 8 + 3 * i;
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(4, y, 4, 1.5));
        p.setPen(QPen(ink, 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, y - 0.5, 6, 2.5));
    }
}

using Drawing = void (*)(QPainter&);

// In the order of Button.
constexpr Drawing drawings[] = {drawPlay,       drawStep,      drawPause,     drawStop,
                                drawCodeWindow, drawResWindow, drawPropWindow};

}  // namespace

QPixmap button(Button which)
{
    // The value is used as an index as it stands, so it must be one of the enum's.
    return drawnPicture(20, 20, drawings[static_cast<int>(which)]);
}

// The game's window with Play on it.
QPixmap windowIcon()
{
    return drawnPicture(32, 32, [](QPainter& p) {
        // 20 units times 1.6 fill the 32 pixels.
        p.scale(1.6, 1.6);
        drawWindow(p);
        // Moved before it is shrunk, so the offset counts in window units: the arrow's left edge
        // lands at 3 + 0.7 x 5 = 6.5 and its top at 4.5 + 0.7 x 3 = 6.6, just below the title bar,
        // which ends at 6.
        p.translate(3, 4.5);
        p.scale(0.7, 0.7);
        drawPlay(p);
    });
}

}  // namespace WorkbenchPictures

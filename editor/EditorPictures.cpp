/*
 * Draws the tool button icons and the logo with QPainter, one function for each picture, in the
 * pixel coordinates of a fixed canvas. button() picks its function from a table by the enum's
 * value and, like logo(), hands it to drawnPicture together with the canvas size. The go-to-line
 * and indent icons share the page and text line helpers.
 */
#include "editor/EditorPictures.h"

#include "platform/DrawnPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace EditorPictures {

namespace {

const QColor ink(40, 40, 90);
const QColor paper(250, 250, 240);

void drawPage(QPainter& p)
{
    p.setPen(ink);
    p.setBrush(paper);
    p.drawRect(3, 1, 13, 17);
}

// indents needs at least count entries, each a shift in pixels from x 5.5. Lines lie 3 apart from
// y 4.5, so a fifth falls at 16.5, still inside the page, which ends at 18.
void drawTextLines(QPainter& p, const int indents[], int count)
{
    p.setPen(QPen(ink, 1.5));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(5.5 + indents[i], 4.5 + 3 * i), QPointF(13.5, 4.5 + 3 * i));
}

void drawGotoLine(QPainter& p)
{
    drawPage(p);
    const int indents[] = {0, 0, 0, 0, 0};
    drawTextLines(p, indents, 5);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(0, 10, 9, 10);
    p.drawLine(6, 7, 9, 10);
    p.drawLine(6, 13, 9, 10);
}

void drawAutoIndent(QPainter& p)
{
    drawPage(p);
    const int indents[] = {0, 2, 4, 2, 0};
    drawTextLines(p, indents, 5);
}

void drawSearch(QPainter& p)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(190, 220, 255));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
}

void drawUndo(QPainter& p)
{
    QPainterPath curve;
    curve.moveTo(5, 9);
    curve.cubicTo(8, 2, 18, 4, 16, 13);
    curve.lineTo(12, 17);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    // drawPath would also fill the open curve with the current brush, so the brush is off for the
    // stroke and set again for the arrowhead.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(8, 5), QPointF(5, 12)}));
}

void drawFont(QPainter& p)
{
    QFont face(QStringLiteral("Serif"));
    face.setPixelSize(17);
    face.setBold(true);
    p.setFont(face);
    p.setPen(ink);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
}

void drawPrint(QPainter& p)
{
    p.setPen(ink);
    p.setBrush(paper);
    // The order makes the overlaps: the body covers the lower edge of this back sheet, and the
    // front sheet then covers part of the body.
    p.drawRect(5, 1, 10, 8);
    p.setBrush(QColor(160, 160, 170));
    p.drawRoundedRect(1, 8, 18, 7, 2, 2);
    p.setBrush(paper);
    p.drawRect(5, 13, 10, 6);
}

void drawLogo(QPainter& p)
{
    QLinearGradient sky(0, 0, 101, 0);
    sky.setColorAt(0, QColor(30, 60, 160));
    sky.setColorAt(1, QColor(120, 40, 160));
    p.fillRect(QRect(0, 0, 101, 23), sky);
    const QColor dots[] = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(dots[i]);
        // The centres fall at x 8, 15 and 22, so the last dot ends at 25, clear of the text that
        // starts at 30.
        p.drawEllipse(QPointF(8 + 7 * i, 11.5), 3, 3);
    }
    QFont face(QStringLiteral("Sans Serif"));
    face.setPixelSize(16);
    face.setBold(true);
    face.setItalic(true);
    p.setFont(face);
    p.setPen(Qt::white);
    p.drawText(QRect(30, 0, 71, 23), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quazel"));
}

using Drawing = void (*)(QPainter&);

// In the order of Button.
constexpr Drawing drawings[] = {drawGotoLine, drawAutoIndent, drawSearch, drawUndo, drawFont, drawPrint};

}  // namespace

QPixmap button(Button which)
{
    // The enum value is the index, so a new Button needs its drawing at the same place in the
    // table: Undo is 3 and picks drawUndo.
    return drawnPicture(20, 20, drawings[static_cast<int>(which)]);
}

QPixmap logo()
{
    return drawnPicture(101, 23, drawLogo);
}

}  // namespace EditorPictures

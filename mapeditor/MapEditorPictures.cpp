// The new-map panel's picture: a heading, the seven map colours and the question.
#include "mapeditor/MapEditorPictures.h"

#include "platform/DrawnPicture.h"
#include "platform/Faces.h"

#include <QLinearGradient>
#include <QPainter>

namespace MapEditorPictures {

namespace {

const QColor ink(60, 40, 40);
const QColor frame(128, 64, 64);

// Paints from the ground up: the panel, the colour strip, then the texts. The question's box ends
// at row 140, leaving the rows below free for the size list and the button.
void drawPanel(QPainter& p)
{
    QLinearGradient ground(0, 0, 0, 200);
    ground.setColorAt(0, QColor(255, 250, 232));
    ground.setColorAt(1, QColor(240, 232, 205));
    // A pen 2 wide reaches 1 pixel to each side of its path, so the rectangle is inset by 1 to
    // keep the frame inside 300 x 200.
    p.setPen(QPen(frame, 2));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(1, 1, 298, 198), 8, 8);
    // A strip of the seven map colours under the heading.
    const QColor colours[] = {Qt::red, QColor(255, 128, 0), Qt::yellow, Qt::green, Qt::cyan,
                              Qt::blue, Qt::magenta};
    // Without this each cell would get the frame's outline.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        p.setBrush(colours[i]);
        // Seven cells of 36 run from 24 to 276, the same margins as the question below.
        p.drawRect(QRectF(24 + 36 * i, 58, 36, 6));
    }
    p.setPen(frame);
    QFont heading = Faces::timesNewRoman(20);
    heading.setBold(true);
    p.setFont(heading);
    p.drawText(QRectF(0, 12, 300, 40), Qt::AlignCenter, QStringLiteral("New Map"));
    p.setPen(ink);
    p.setFont(Faces::sansSerif(10));
    p.drawText(QRectF(24, 76, 252, 64), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("How many squares do you want in your new map?"));
}

}  // namespace

QPixmap newMapPanel()
{
    return drawnPicture(300, 200, drawPanel);
}

}  // namespace MapEditorPictures

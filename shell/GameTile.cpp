#include "shell/GameTile.h"

#include "platform/Cp1252.h"
#include "platform/Faces.h"
#include "platform/Picture.h"
#include "shell/GameLibrary.h"
#include "shell/LauncherLayout.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int IconTop = 15;
constexpr int IconSize = 80;
constexpr int AuthorTop = 95;

// The text's top-left corner at (x, y), as a picture box prints it.
void print(QPainter& painter, int x, int y, const QColor& colour, const QString& text)
{
    painter.setPen(colour);
    painter.drawText(QRect(x, y, painter.device()->width(), painter.device()->height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

// Eighteen wide letters are wider than a tile: what does not fit is elided, so the text
// never reaches into the next tile.
void printWithShadow(QPainter& painter, int x, int y, int room, const std::string& text)
{
    QString shown = Cp1252::toUnicode(LauncherLayout::tileText(text));
    while (shown.endsWith(QLatin1Char(' ')))  // the padding shows nothing, and needs no room
        shown.chop(1);
    shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, room);
    print(painter, x + 1, y + 1, Qt::black, shown);
    print(painter, x, y, Qt::white, shown);
}

}  // namespace

void drawGameTile(QImage& surface, const GameInfo& game, int x, int y, int width)
{
    QPainter painter(&surface);
    const int room = std::min(width, surface.width() - x) - 1;  // the shadow's pixel
    QFont font = Faces::sansSerif();
    painter.setFont(font);
    printWithShadow(painter, x, y, room, game.gameTitle);
    QImage icon;
    if (!gameIcon(game, icon).isEmpty())
        painter.drawImage(QRect(x, y + IconTop, IconSize, IconSize), icon);
    font.setItalic(true);
    painter.setFont(font);
    printWithShadow(painter, x, y + AuthorTop, room, game.authorName);
}

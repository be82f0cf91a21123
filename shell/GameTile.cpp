#include "shell/GameTile.h"

#include "platform/Cp1252.h"
#include "platform/Faces.h"
#include "platform/Picture.h"
#include "shell/GameLibrary.h"
#include "shell/LauncherLayout.h"

#include <QPainter>

namespace {

constexpr int IconTop = 15;
constexpr int IconSize = 80;
constexpr int AuthorTop = 95;

// The text's top-left corner at (x, y), as a picture box prints it.
void print(QPainter& painter, int x, int y, const QColor& colour, const std::string& text)
{
    painter.setPen(colour);
    painter.drawText(QRect(x, y, painter.device()->width(), painter.device()->height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     Cp1252::toUnicode(LauncherLayout::tileText(text)));
}

void printWithShadow(QPainter& painter, int x, int y, const std::string& text)
{
    print(painter, x + 1, y + 1, Qt::black, text);
    print(painter, x, y, Qt::white, text);
}

}  // namespace

void drawGameTile(QImage& surface, const GameInfo& game, int x, int y)
{
    QPainter painter(&surface);
    QFont font = Faces::sansSerif();
    painter.setFont(font);
    printWithShadow(painter, x, y, game.gameTitle);
    QImage icon;
    if (!gameIcon(game, icon).isEmpty())
        painter.drawImage(QRect(x, y + IconTop, IconSize, IconSize), icon);
    font.setItalic(true);
    painter.setFont(font);
    printWithShadow(painter, x, y + AuthorTop, game.authorName);
}

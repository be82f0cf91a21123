// Comet Chase's pictures and map: a field of space walled in by rocks, laid out once below
// for both the map and the background, the flying saucer, the comets and the gems.
#include "tools/samplepictures/SampleArt.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

// # rock; the rest is open space.
const std::vector<std::string> spaceRows = {
    "##########",
    "#........#",
    "#.##..##.#",
    "#.#....#.#",
    "#........#",
    "#........#",
    "#.#....#.#",
    "#.##..##.#",
    "#........#",
    "##########",
};

// Ten squares of 48 pixels fill the 480-pixel picture, so this must change together with the
// picture size or the number of rows and columns.
constexpr int Square = 48;

const QColor night(15, 15, 40);
const QColor rock(110, 95, 85);
const QColor rockLight(150, 135, 120);
const QColor rockDark(70, 60, 55);
const QColor wonTeal(30, 120, 130);
const QColor lostFire(150, 40, 20);

// The same stars at every run: a generator of our own with a fixed seed.
void drawStars(QPainter& p, const QColor& colour)
{
    // Seeding inside the function restarts the sequence at each call, so every picture here has
    // its stars in the same places and only their colour differs.
    QRandomGenerator stars(2024);
    for (int k = 0; k < 160; ++k) {
        // Each star takes two numbers from the sequence, x first. Another draw added in this loop
        // would move the stars that follow.
        const int x = stars.bounded(480);
        const int y = stars.bounded(480);
        p.fillRect(x, y, 1 + k % 2, 1 + k % 2, colour);
    }
}

// The dark fill shows through as a 3-pixel border once the lighter rectangle is laid inside it.
// The flecks have fixed offsets reaching 38 pixels across and 34 down, so they suit a 48-pixel
// square rather than any size.
void drawRock(QPainter& p, const QRect& r)
{
    p.fillRect(r, rockDark);
    p.fillRect(r.adjusted(3, 3, -3, -3), rock);
    p.fillRect(r.x() + 8, r.y() + 8, 12, 8, rockLight);
    p.fillRect(r.x() + 26, r.y() + 28, 10, 6, rockLight);
    p.fillRect(r.x() + 30, r.y() + 10, 6, 6, rockDark);
}

// Stars are painted first so that the rocks hide those behind them. A '#' at row 2, column 2
// becomes a rock at (96, 96), the same square that saveMap() marks in the map. The loops expect at
// least ten rows of ten characters, as the indexing isn't checked.
QImage spacePicture()
{
    QImage picture = filled(480, 480, night);
    QPainter p(&picture);
    drawStars(p, QColor(220, 220, 255));
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            if (spaceRows[std::size_t(row)][std::size_t(column)] == '#')
                drawRock(p, QRect(column * Square, row * Square, Square, Square));
    return picture;
}

QImage titlePicture()
{
    QImage picture = filled(480, 480, night);
    QPainter p(&picture);
    drawStars(p, QColor(220, 220, 255));
    titleLettering(p, "COMET CHASE",
                   "Fly your saucer with the arrow keys.\nCollect 10 gems before they fade away.\n"
                   "Comets bounce off the rocks: don't let one hit you!",
                   QColor(255, 170, 60));
    return picture;
}

QImage endPicture(const QColor& colour, const QString& headline, const QString& hint)
{
    QImage picture = filled(480, 480, colour);
    QPainter p(&picture);
    // The stars are a brighter shade of the background itself, so they match whichever colour the
    // caller passes.
    drawStars(p, colour.lighter(160));
    letter(p, QRect(20, 140, 440, 140), headline, 42, QColor(255, 255, 255));
    letter(p, QRect(0, 320, 480, 50), hint, 24, QColor(255, 240, 150));
    return picture;
}

// The dome is painted before the hull, which hides its lower part and makes it seem to sit inside.
QImage saucerFrame()
{
    return drawFrame(32, 32, [](QPainter& p) {
        p.setBrush(QColor(120, 230, 255));
        p.drawEllipse(9, 4, 14, 14);  // the dome
        p.setBrush(QColor(190, 195, 210));
        p.drawEllipse(1, 13, 30, 11);
        p.setBrush(QColor(255, 220, 60));
        // Gives three lights, at x = 6, 14 and 22.
        for (int x = 6; x < 28; x += 8)
            p.drawRect(x, 17, 3, 3);
        p.setBrush(QColor(120, 125, 140));
        p.drawRect(8, 24, 16, 3);
    });
}

QImage cometFrame()
{
    return drawFrame(32, 32, [](QPainter& p) {
        p.setBrush(QColor(255, 120, 30));
        for (int f = 0; f < 8; ++f) {  // flames round the head, long and short by turns
            const int reach = f % 2 == 0 ? 14 : 11;
            // Eight flames stand 45 degrees apart, so f * pi / 4 is the angle in radians.
            const double angle = f * 3.14159265358979 / 4;
            // The int casts cut towards zero, which keeps opposite flames equally far from the
            // centre: 11 * cos(45 degrees) is about 7.8, giving 16 + 7 = 23 on one side and 16 - 7
            // = 9 on the other. The head is painted afterwards and covers the flames' inner ends.
            p.drawEllipse(QPoint(16 + int(reach * std::cos(angle)), 16 + int(reach * std::sin(angle))),
                          3, 3);
        }
        p.setBrush(QColor(255, 200, 60));
        p.drawEllipse(6, 6, 20, 20);
        p.setBrush(QColor(255, 250, 210));
        p.drawEllipse(11, 11, 9, 9);
    });
}

QImage gemFrame()
{
    return drawFrame(24, 24, [](QPainter& p) {
        p.setBrush(QColor(40, 200, 230));
        p.drawPolygon(QPolygon({{12, 1}, {23, 10}, {12, 23}, {1, 10}}));
        p.setBrush(QColor(180, 250, 255));
        // The third point lies on the line between its neighbours, so this facet is a triangle
        // along the gem's widest level.
        p.drawPolygon(QPolygon({{12, 4}, {17, 10}, {12, 10}, {7, 10}}));
    });
}

QImage iconPicture()
{
    QImage icon = filled(80, 80, night);
    QPainter p(&icon);
    // The star positions are meant for 480 pixels; those beyond the icon's 80 are clipped away.
    drawStars(p, QColor(220, 220, 255));
    p.drawImage(40, 6, cometFrame());
    p.drawImage(8, 40, saucerFrame());
    p.drawImage(50, 48, gemFrame());
    return icon;
}

}  // namespace

bool drawCometChase(const SampleFolder& folder)
{
    // Only rocks get a colour. Open space has no entry, so colourBits() returns 0 for it and its
    // squares stay unmarked.
    const MapLayout layout{spaceRows, {{'#', Red}}};
    // The map names its background space.gif, though save() leaves that picture as space.gif.png
    // in the work folder. The legend's key 0 is the bit number of Red, the colour given to rocks.
    return folder.save(titlePicture(), "title.jpg", Format::Jpeg)
           && folder.save(spacePicture(), "space.gif", Format::Gif)
           && folder.save(endPicture(wonTeal, "All 10 gems!\nYou win!", "Press R to play again"),
                          "won.gif", Format::Gif)
           && folder.save(endPicture(lostFire, "A comet hit\nyour saucer!", "Press R to try again"),
                          "lost.jpg", Format::Jpeg)
           && folder.save(iconPicture(), "icon.bmp", Format::Bmp)
           && saveSprite(folder, "saucer", Format::Bmp, "The flying saucer", saucerFrame())
           && saveSprite(folder, "comet", Format::Bmp, "A comet in flames", cometFrame())
           && saveSprite(folder, "gem", Format::Gif, "A gem", gemFrame())
           && saveMap(folder, "space.map", "space", "space.gif", layout, {{0, "rock: stops everything"}});
}

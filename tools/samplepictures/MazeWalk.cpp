// Maze Walk's pictures and maps: the maze is laid out once below, and both its maps and
// its background are drawn from that one layout, so the hedges on screen are the walls.
#include "tools/samplepictures/SampleArt.h"

namespace {

// # hedge, . path, D the door (a wall until the three coins are taken). The coins, the
// walker and the ghosts are sprites that the script places.
const std::vector<std::string> mazeRows = {
    "##########",
    "#...#....#",
    "#.#.#.##.#",
    "#.#...#..#",
    "#.####.#.#",
    "#........#",
    "###.##.#.#",
    "#...#..#.#",
    "#.#...##D#",
    "##########",
};

constexpr int Square = 48;  // 480 pixels over 10 squares

const QColor hedge(40, 110, 50);
const QColor hedgeLight(70, 150, 75);
const QColor hedgeDark(25, 75, 35);
const QColor path(232, 212, 160);
const QColor pathDot(214, 190, 135);
const QColor doorWood(140, 88, 40);
const QColor titleGreen(30, 70, 40);
const QColor wonSky(120, 190, 240);
const QColor lostNight(50, 30, 70);

// The light edges go on first and the dark ones over them, so the top right and bottom left
// corners end up dark and the hedge looks lit from the upper left.
void drawHedge(QPainter& p, const QRect& r)
{
    p.fillRect(r, hedge);
    p.fillRect(r.x(), r.y(), r.width(), 4, hedgeLight);
    p.fillRect(r.x(), r.y(), 4, r.height(), hedgeLight);
    // QRect's bottom() is the last row inside the rectangle, y + 47 for a full square, so starting
    // 3 above it makes a 4-pixel edge that ends exactly on the square's border. right() works the
    // same way below.
    p.fillRect(r.x(), r.bottom() - 3, r.width(), 4, hedgeDark);
    p.fillRect(r.right() - 3, r.y(), 4, r.height(), hedgeDark);
    // The remainders scatter the leaves the same way in every hedge: k = 1 lands at (25, 19) and k
    // = 2 at (12, 30). A remainder is at most 29, so a leaf ends by 8 + 29 + 6 = 43, clear of the
    // dark edges at 44.
    for (int k = 0; k < 5; ++k)  // leaves
        p.fillRect(r.x() + 8 + (k * 17) % 30, r.y() + 8 + (k * 11) % 30, 6, 6, hedgeLight);
}

void drawPath(QPainter& p, const QRect& r)
{
    p.fillRect(r, path);
    p.fillRect(r.x() + 10, r.y() + 14, 3, 3, pathDot);
    p.fillRect(r.x() + 32, r.y() + 30, 3, 3, pathDot);
}

void drawDoor(QPainter& p, const QRect& r, bool open)
{
    if (open) {
        p.fillRect(r, QColor(255, 246, 170));
        // Taking height - 5 off the bottom leaves a bar 5 pixels high. With the two side bars it
        // forms a frame that is open at the bottom.
        p.fillRect(r.adjusted(0, 0, 0, -r.height() + 5), QColor(80, 210, 90));
        p.fillRect(r.x(), r.y(), 5, r.height(), QColor(80, 210, 90));
        p.fillRect(r.right() - 4, r.y(), 5, r.height(), QColor(80, 210, 90));
        // letter() changes the painter's pen and font. The squares drawn after this one aren't
        // affected, since fillRect() uses neither.
        letter(p, r, "EXIT", 11, QColor(40, 140, 50));
        return;
    }
    p.fillRect(r, doorWood);
    // Draws three grooves, at 11, 23 and 35 pixels from the left. The next would fall on the last
    // column, which the condition leaves out.
    for (int x = r.x() + 11; x < r.right(); x += 12)
        p.fillRect(x, r.y(), 2, r.height(), QColor(100, 60, 25));
    p.fillRect(r.right() - 12, r.center().y(), 5, 5, QColor(250, 210, 60));
}

// The two versions differ in the door square alone, row 8, column 8, at pixel (384, 384), so
// swapping one for the other seems to open the door in place. Any character other than '#' and 'D'
// is painted as path, just as saveMap() gives it no colours.
QImage mazePicture(bool doorOpen)
{
    QImage picture = filled(480, 480, path);
    QPainter p(&picture);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const QRect r(column * Square, row * Square, Square, Square);
            const char c = mazeRows[std::size_t(row)][std::size_t(column)];
            if (c == '#')
                drawHedge(p, r);
            else if (c == 'D')
                drawDoor(p, r, doorOpen);
            else
                drawPath(p, r);
        }
    }
    return picture;
}

QImage titlePicture()
{
    QImage picture = filled(480, 480, titleGreen);
    QPainter p(&picture);
    for (int column = 0; column < 10; ++column) {
        drawHedge(p, QRect(column * Square, 0, Square, Square));
        // 432 is 480 less one square, so this row rests on the bottom edge.
        drawHedge(p, QRect(column * Square, 432, Square, Square));
    }
    titleLettering(p, "MAZE WALK",
                   "Walk with the arrow keys.\nTake the three coins: then the door opens.\n"
                   "Keep away from the ghosts!",
                   QColor(250, 220, 70));
    return picture;
}

// sun chooses between a sun and a crescent moon in the same corner. The hedges and words are
// painted after either one.
QImage endPicture(const QColor& sky, const QString& headline, const QString& hint, bool sun)
{
    QImage picture = filled(480, 480, sky);
    QPainter p(&picture);
    if (sun) {
        p.setBrush(QColor(255, 220, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(390, 90), 50, 50);
    } else {
        p.setBrush(QColor(230, 230, 250));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(390, 90), 40, 40);
        // A second disc in the background colour, shifted left and up, covers part of the pale one
        // and leaves a crescent along its lower right. This works only while the background is one
        // plain colour.
        p.setBrush(sky);
        p.drawEllipse(QPoint(372, 78), 38, 38);
    }
    for (int column = 0; column < 10; ++column)
        drawHedge(p, QRect(column * Square, 432, Square, Square));
    letter(p, QRect(20, 170, 440, 120), headline, 40, QColor(255, 255, 255));
    letter(p, QRect(0, 320, 480, 50), hint, 24, QColor(255, 240, 150));
    return picture;
}

// The legs are painted first and the shirt overlaps their top row, so no gap shows between them.
// The face likewise covers the shirt's upper edge.
QImage walkerFrame()
{
    return drawFrame(36, 36, [](QPainter& p) {
        p.setBrush(QColor(40, 60, 160));
        p.drawRect(11, 26, 5, 9);
        p.drawRect(20, 26, 5, 9);
        p.setBrush(QColor(220, 60, 50));  // shirt
        p.drawRect(9, 15, 18, 12);
        p.setBrush(QColor(250, 200, 160));  // face
        p.drawEllipse(10, 1, 16, 15);
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(14, 6, 2, 3);
        p.drawRect(20, 6, 2, 3);
    });
}

QImage ghostFrame()
{
    return drawFrame(36, 36, [](QPainter& p) {
        p.setBrush(QColor(245, 245, 255));
        p.drawEllipse(4, 2, 28, 26);
        p.drawRect(4, 15, 28, 14);
        // Four strips 4 pixels wide with gaps of 4 make the ragged hem. The gaps stay transparent,
        // so spriteSheet() puts them in the mask and the maze shows between the strips.
        for (int x = 4; x < 32; x += 8)  // the hem
            p.drawRect(x, 29, 4, 5);
        p.setBrush(QColor(40, 40, 90));
        p.drawEllipse(11, 10, 5, 7);
        p.drawEllipse(20, 10, 5, 7);
    });
}

QImage coinFrame()
{
    return drawFrame(24, 24, [](QPainter& p) {
        p.setBrush(QColor(200, 150, 20));
        p.drawEllipse(1, 1, 22, 22);
        p.setBrush(QColor(255, 215, 50));
        // The bright disc lies slightly up and left within the dark one, so the rim looks thicker
        // at the lower right.
        p.drawEllipse(3, 3, 17, 17);
        p.setBrush(QColor(255, 245, 170));
        p.drawRect(9, 6, 3, 10);
    });
}

QImage iconPicture()
{
    // The copy takes the top left 5 by 5 squares and shrinks each to 16 pixels. The door lies
    // outside that part, so its state makes no difference here.
    QImage icon = mazePicture(false).copy(0, 0, 240, 240).scaled(80, 80);
    QPainter p(&icon);
    // The walker keeps its full 36 pixels, centred as 22 + 36 + 22 = 80.
    p.drawImage(22, 22, walkerFrame());
    return icon;
}

// The door's colours are the only difference between the two maps: Red makes it a wall like the
// hedges, and Green makes it the way out.
MapLayout mazeLayout(int doorColours)
{
    return MapLayout{mazeRows, {{'#', Red}, {'D', doorColours}}};
}

}  // namespace

bool drawMazeWalk(const SampleFolder& folder)
{
    // Keys are colour numbers, not flags: Green is 8, which is bit 3. Both maps carry the same
    // legend, although the closed one has no green square.
    const std::map<int, std::string> legend = {{0, "hedge: stops the walker"},
                                               {3, "open door: the way out"}};
    // Each background is saved under the name its map refers to, maze.gif for maze.map and
    // open.gif for open.map, so a renamed picture must be renamed in the saveMap() call too.
    return folder.save(titlePicture(), "title.gif", Format::Gif)
           && folder.save(mazePicture(false), "maze.gif", Format::Gif)
           && folder.save(mazePicture(true), "open.gif", Format::Gif)
           && folder.save(endPicture(wonSky, "You found the way out!", "Press R to play again", true),
                          "won.gif", Format::Gif)
           && folder.save(endPicture(lostNight, "A ghost caught you!", "Press R to try again", false),
                          "lost.gif", Format::Gif)
           && folder.save(iconPicture(), "icon.bmp", Format::Bmp)
           && saveSprite(folder, "walker", Format::Bmp, "The walker", walkerFrame())
           && saveSprite(folder, "ghost", Format::Gif, "A ghost", ghostFrame())
           && saveSprite(folder, "coin", Format::Bmp, "A gold coin", coinFrame())
           && saveMap(folder, "maze.map", "maze", "maze.gif", mazeLayout(Red), legend)
           && saveMap(folder, "open.map", "open", "open.gif", mazeLayout(Green), legend);
}

// Apple Catch's pictures: an orchard in four moods (title, playing, won, lost), the falling
// apples and bombs, the basket in three parts and the stars that keep the score.
#include "tools/samplepictures/SampleArt.h"

#include <QLinearGradient>

namespace {

// Changing a shade here shows in several pictures at once: the sky pair serves the orchard, the
// title and the icon, and the wood shades serve the basket, the apple's stem and the box of the
// won picture.
const QColor skyTop(110, 180, 235);
const QColor skyLow(190, 225, 250);
const QColor leaves(45, 130, 55);
const QColor leavesLight(80, 165, 70);
const QColor grass(90, 170, 60);
const QColor appleRed(215, 40, 35);
const QColor wood(150, 95, 45);
const QColor woodDark(110, 65, 30);
const QColor woodLight(190, 135, 70);
const QColor wonGold(250, 200, 70);
const QColor lostRed(90, 25, 25);

QImage sky(const QColor& top, const QColor& low)
{
    QImage picture = filled(480, 480, low);
    QPainter p(&picture);
    // The gradient runs straight down in picture pixels, so colour depends on y alone: row 240 is
    // halfway between top and low.
    QLinearGradient gradient(0, 0, 0, 480);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, low);
    p.fillRect(picture.rect(), gradient);
    return picture;
}

// The tree's crown along the top, with apples still hanging in it, and grass below.
void drawOrchard(QPainter& p)
{
    // Without a pen the ellipses get no outline, so overlapping ones merge into one mass of
    // leaves.
    p.setPen(Qt::NoPen);
    p.setBrush(leaves);
    // Centres run from -20 to 470 in steps of 70, and each ellipse is 120 wide, so neighbours
    // overlap and the crown reaches past both edges without a gap.
    for (int x = -20; x < 520; x += 70)
        p.drawEllipse(QPoint(x, 20), 60, 45);
    p.setBrush(leavesLight);
    // Starting at 15 puts each light patch midway between two dark ellipses, 35 pixels from either
    // centre.
    for (int x = 15; x < 520; x += 70)
        p.drawEllipse(QPoint(x, 8), 30, 22);
    p.setBrush(appleRed);
    // The remainder of x varies the height without random numbers: x = 40, 135, 230 gives y = 46,
    // 40, 52.
    for (int x = 40; x < 480; x += 95)
        p.drawEllipse(QPoint(x, 40 + (x % 3) * 6), 8, 8);
    p.fillRect(0, 452, 480, 28, grass);
    // Blade tops vary from 446 to 449 by x % 4, and at 8 pixels tall each still reaches below 452,
    // so it joins the grass strip.
    for (int x = 0; x < 480; x += 9)
        p.fillRect(x, 446 + (x % 4), 3, 8, grass);
}

QImage orchardPicture()
{
    QImage picture = sky(skyTop, skyLow);
    QPainter p(&picture);
    drawOrchard(p);
    return picture;
}

QImage titlePicture()
{
    QImage picture = orchardPicture();
    QPainter p(&picture);
    titleLettering(p, "APPLE CATCH",
                   "Move the basket with the left and right arrow keys.\nCatch 15 apples.\n"
                   "Don't let an apple hit the ground, and never catch a bomb!",
                   QColor(255, 240, 90));
    return picture;
}

// The picture is painted back to front: the box, then the apples over its upper edge, then the
// words. Lettering comes last because letter() leaves its own pen on the painter, which would
// outline any shape drawn afterwards.
QImage wonPicture()
{
    QImage picture = sky(wonGold, QColor(255, 235, 150));
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRect(150, 300, 180, 90);
    p.setBrush(appleRed);
    // Apples sit 23 pixels apart and alternate between y = 296 and y = 282. The lower ones reach
    // down to about 310, overlapping the box that starts at 300.
    for (int k = 0; k < 7; ++k)
        p.drawEllipse(QPoint(170 + k * 23, 296 - (k % 2) * 14), 14, 14);
    letter(p, QRect(20, 90, 440, 130), "15 apples!\nWell caught!", 44, QColor(255, 255, 255));
    letter(p, QRect(0, 410, 480, 50), "Press R to play again", 24, QColor(120, 60, 20));
    return picture;
}

QImage lostPicture()
{
    QImage picture = filled(480, 480, lostRed);
    QPainter p(&picture);
    p.fillRect(0, 420, 480, 60, QColor(70, 50, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 30, 30));
    // Much wider than tall, and crossing the ground's upper edge at 420, so it looks flattened
    // into the soil.
    p.drawEllipse(QRect(200, 400, 80, 36));  // a squashed apple
    letter(p, QRect(20, 80, 440, 100), "Game over!", 50, QColor(255, 255, 255));
    letter(p, QRect(30, 190, 420, 110), "An apple hit the ground,\nor you caught a bomb.", 24,
           QColor(255, 210, 200));
    letter(p, QRect(0, 320, 480, 50), "Press R to try again", 24, QColor(255, 240, 90));
    return picture;
}

QImage appleFrame()
{
    return drawFrame(28, 28, [](QPainter& p) {
        p.setBrush(appleRed);
        p.drawEllipse(2, 5, 24, 22);
        p.setBrush(QColor(250, 130, 120));
        p.drawEllipse(7, 10, 6, 6);
        p.setBrush(woodDark);
        p.drawRect(13, 0, 3, 7);
        p.setBrush(leavesLight);
        p.drawEllipse(16, 1, 9, 5);
    });
}

// Parts painted later lie on top, so the fuse covers the body's edge and the spark covers the
// fuse's tip. drawFrame() has already removed the pen.
QImage bombFrame()
{
    return drawFrame(28, 28, [](QPainter& p) {
        p.setBrush(QColor(55, 55, 65));
        p.drawEllipse(2, 6, 22, 22);
        p.setBrush(QColor(120, 120, 135));
        p.drawEllipse(7, 11, 5, 5);
        p.setBrush(QColor(200, 180, 140));
        p.drawRect(16, 3, 3, 6);  // the fuse
        p.setBrush(QColor(255, 220, 40));
        p.drawEllipse(18, 0, 7, 5);
    });
}

// One of the basket's three parts, 24 pixels (10 world units) wide, woven; the outer ones
// slant inwards at the bottom.
QImage basketPart(int side)
{
    return drawFrame(24, 28, [side](QPainter& p) {
        // Both loop steps equal the cell size, so the sum of column and row numbers changes by one
        // between neighbours and the shades alternate. At y = 6, x = 0 gives 0 + 1, light, and x =
        // 6 gives 1 + 1, dark. Four columns to a part keep the pattern unbroken where parts meet.
        for (int y = 6; y < 28; y += 4)
            for (int x = 0; x < 24; x += 6)
                p.fillRect(x, y, 6, 4, (x / 6 + y / 4) % 2 == 0 ? wood : woodLight);
        p.fillRect(0, 2, 24, 5, woodDark);  // the rim
        // Clear mode makes the covered pixels transparent whatever the brush colour, so the corner
        // must be cut after the weave is painted. The cut starts at y = 8, below the rim, which
        // keeps its full width; side 0 is left uncut.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setBrush(Qt::black);
        if (side < 0)
            p.drawPolygon(QPolygon({{0, 8}, {8, 28}, {0, 28}}));
        if (side > 0)
            p.drawPolygon(QPolygon({{24, 8}, {16, 28}, {24, 28}}));
    });
}

QImage starFrame()
{
    return drawFrame(20, 20, [](QPainter& p) {
        p.setBrush(QColor(255, 215, 40));
        const QPolygon star({{10, 0}, {13, 7}, {20, 7}, {14, 12}, {16, 20}, {10, 15}, {4, 20},
                             {6, 12}, {0, 7}, {7, 7}});
        p.drawPolygon(star);
    });
}

// Only the sky is scaled; the sprites go on at their real size. The basket parts start at 4, 28
// and 52, each 24 wide, so they join into one basket from 4 to 76.
QImage iconPicture()
{
    QImage icon = sky(skyTop, skyLow).scaled(80, 80);
    QPainter p(&icon);
    p.drawImage(26, 8, appleFrame());
    p.drawImage(4, 50, basketPart(-1));
    p.drawImage(28, 50, basketPart(0));
    p.drawImage(52, 50, basketPart(1));
    return icon;
}

}  // namespace

bool drawAppleCatch(const SampleFolder& folder)
{
    // The chain stops at the first file that can't be written, leaving those already saved in
    // place.
    return folder.save(titlePicture(), "title.jpg", Format::Jpeg)
           && folder.save(orchardPicture(), "orchard.jpg", Format::Jpeg)
           && folder.save(wonPicture(), "won.jpg", Format::Jpeg)
           && folder.save(lostPicture(), "lost.jpg", Format::Jpeg)
           && folder.save(iconPicture(), "icon.bmp", Format::Bmp)
           && saveSprite(folder, "apple", Format::Bmp, "A red apple", appleFrame())
           && saveSprite(folder, "bomb", Format::Gif, "A bomb with its fuse lit", bombFrame())
           && saveSprite(folder, "basketl", Format::Bmp, "The basket's left end", basketPart(-1))
           && saveSprite(folder, "basketm", Format::Bmp, "The basket's middle", basketPart(0))
           && saveSprite(folder, "basketr", Format::Bmp, "The basket's right end", basketPart(1))
           && saveSprite(folder, "star", Format::Bmp, "A star for every apple caught", starFrame());
}

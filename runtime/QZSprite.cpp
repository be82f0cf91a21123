// A sprite's movement, drawing, description and map-square check.
#include "runtime/QZSprite.h"

#include "platform/Cp1252.h"
#include "platform/Numbers.h"
#include "platform/Rounding.h"
#include "runtime/QZContext.h"
#include "runtime/QZGraphic.h"
#include "runtime/QZMap.h"
#include "runtime/WorldToScreen.h"

#include <cmath>

namespace {

// Games were tuned with this value of pi, so a heading of 90 keeps its tiny x step.
constexpr double Pi = 3.14159265358979;

double radians(double degrees)
{
    return degrees * Pi / 180;  // the multiplication first
}

// A sprite whose centre is this far off the display or farther is not drawn.
constexpr int DrawMargin = 50;

}  // namespace

void QZSprite::CopyFrom(const QZSprite& sprite)
{
    *this = sprite;
    // The graphic stays shared; the tag does not.
    tag = sprite.tag ? sprite.tag->copy() : nullptr;
}

void QZSprite::destroy()
{
    destroyMe = true;
    deleted = true;
}

bool QZSprite::SetProperties(QZContext& ctx, const std::string& classX, const QZLValue& tagX,
                             double directionX, double speedX, double xx, double yx, double zX,
                             const std::string& graphicx, std::int32_t idx)
{
    Class = classX;
    Direction = directionX;
    speed = speedX;
    tag = tagX;
    x = xx;
    y = yx;
    z = zX;
    savePosition();
    updateSteps();
    if (!ctx.getGraphic(graphicx, Graphic))
        return false;
    id = idx;
    mapState = MapSquare();
    return true;
}

void QZSprite::move()
{
    savePosition();
    x += dx;
    y += dy;
}

void QZSprite::moveforward(double distance)
{
    savePosition();
    x += distance * std::cos(radians(Direction));
    y += distance * std::sin(radians(Direction));
}

void QZSprite::moveLeft(double distance)
{
    savePosition();
    x -= distance;
}

void QZSprite::moveright(double distance)
{
    savePosition();
    x += distance;
}

void QZSprite::moveUp(double distance)
{
    savePosition();
    y += distance;
}

void QZSprite::moveDown(double distance)
{
    savePosition();
    y -= distance;
}

void QZSprite::setSpeed(double s)
{
    speed = s;
    updateSteps();
}

void QZSprite::changeSpeed(double s)
{
    speed += s;
    updateSteps();
}

void QZSprite::moveHigher(double distance)
{
    savePosition();
    z += distance;
}

void QZSprite::moveLower(double distance)
{
    savePosition();
    z -= distance;
}

void QZSprite::changeDirection(double angle)
{
    Direction += angle;  // never wrapped into 0..360
    updateSteps();
}

void QZSprite::Draw(QZContext& ctx) const
{
    GameScreen& screen = ctx.screen();
    Gdi::MaskedBlit blit;
    if (blitOn(ScreenScale(screen), blit))
        Gdi::MaskBlts(screen.Display, {blit});
}

bool QZSprite::blitOn(const ScreenScale& display, Gdi::MaskedBlit& blit) const
{
    std::int32_t sx = 0;
    std::int32_t sy = 0;
    // A position without a pixel (NaN, infinite, huge) is off the display.
    if (!display.toX(x, sx) || !display.toY(y, sy))
        return false;
    return sx > -DrawMargin && sy > -DrawMargin && sx < display.width + DrawMargin
           && sy < display.height + DrawMargin && Graphic->blitAt(sx, sy, 0, blit);
}

std::string QZSprite::toString() const
{
    return Cp1252::toUpper(Class) + " " + tag->toString() + " (" + Numbers::formatFixed2(x) + ", "
           + Numbers::formatFixed2(y) + ", " + Numbers::formatFixed2(z)
           + ") Speed=" + Numbers::formatFixed2(speed)
           + " Direction=" + Numbers::formatFixed2(Direction) + " Graphic=" + Graphic->getName();
}

bool QZSprite::UpdateMap(QZContext& ctx, const QZMap& map)
{
    // A position that has no 32-bit square number lies outside every map.
    std::int32_t squareX = 0;
    std::int32_t squareY = 0;
    MapSquare square;
    if (!Rounding::toInt32(x, squareX) || !Rounding::toInt32(y, squareY)
        || !map.GetSquare(squareX, squareY, square))
        return true;
    if (mapState.Same(square))
        return true;
    mapState = square;
    return ctx.TriggerEvent(CurrentNumber, "mapchange", -1);
}

void QZSprite::Unmove()
{
    x = oldX;
    y = oldY;
    z = oldZ;
}

void QZSprite::savePosition()
{
    oldX = x;
    oldY = y;
    oldZ = z;
}

void QZSprite::updateSteps()
{
    dx = std::cos(radians(Direction)) * speed;
    dy = std::sin(radians(Direction)) * speed;
}

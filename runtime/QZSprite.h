// One game object: an instance of a script class with its position, heading, speed,
// tag, graphic and the colour flags of the map square it was last found on.
#pragma once

#include "language/QZLSprite.h"
#include "language/QZLValueExp.h"
#include "platform/Gdi.h"
#include "runtime/MapSquare.h"

#include <cstdint>
#include <memory>
#include <string>

class QZContext;
class QZLClassExp;
class QZGraphic;
class QZMap;
class ScreenScale;

class QZSprite final : public QZLSprite {
public:
    std::string Class;
    double Direction = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    double oldX = 0;
    double oldY = 0;
    double oldZ = 0;
    std::shared_ptr<QZGraphic> Graphic;
    std::int32_t flavor = 0;
    bool visible = false;
    double speed = 0;
    QZLValue tag;
    std::int32_t CurrentNumber = 0;
    std::int32_t id = 0;
    double dx = 0;
    double dy = 0;
    bool clicked = false;
    MapSquare mapState;  // kept by value: a new map never changes what a sprite last saw
    bool destroyMe = false;
    bool deleted = false;
    // The blocks of its class, found by its name at its first event: the run's program
    // does not change while its sprites live, and the sprite keeps them for its events.
    std::shared_ptr<const QZLClassExp> classBlock;

    void CopyFrom(const QZSprite& sprite);
    std::int32_t slotNumber() const override { return CurrentNumber; }
    const QZLValue& getTag() const { return tag; }
    bool getRed() const { return mapState.getField(0); }
    bool getOrange() const { return mapState.getField(1); }
    bool getYellow() const { return mapState.getField(2); }
    bool getGreen() const { return mapState.getField(3); }
    bool getCyan() const { return mapState.getField(4); }
    bool getBlue() const { return mapState.getField(5); }
    bool getPurple() const { return mapState.getField(6); }
    double getX() const { return x; }
    double getSpeed() const { return speed; }
    void destroy() override;
    double getY() const { return y; }
    double getz() const { return z; }
    const std::string& getClass() const { return Class; }
    // False when the graphic cannot be had from the context's cache.
    bool SetProperties(QZContext& ctx, const std::string& classX, const QZLValue& tagX,
                       double directionX, double speedX, double xx, double yx, double zX,
                       const std::string& graphicx, std::int32_t idx);
    void move() override;
    void moveforward(double distance) override;
    void moveLeft(double distance) override;
    void moveright(double distance) override;
    void moveUp(double distance) override;
    void moveDown(double distance) override;
    void setSpeed(double s) override;
    void changeSpeed(double s) override;
    void moveHigher(double distance) override;
    void moveLower(double distance) override;
    void changeDirection(double angle) override;
    // Draws the graphic's first frame centred on the sprite's pixel, unless far off-screen.
    void Draw(QZContext& ctx) const;
    // Draw's transfer onto the display; false when Draw draws nothing.
    bool blitOn(const ScreenScale& display, Gdi::MaskedBlit& blit) const;
    std::string toString() const;
    // Re-reads the square under the sprite; false when its MAPCHANGE could not be queued.
    bool UpdateMap(QZContext& ctx, const QZMap& map);
    void Unmove() override;

private:
    void savePosition();
    void updateSteps();
};

using QZSpritePtr = std::shared_ptr<QZSprite>;

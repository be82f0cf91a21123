// A sprite as the method words see it: the moves and changes a statement makes to "me" or
// "it". The runtime's sprite implements it, so the statement tree needs no runtime.
#pragma once

#include <cstdint>

class QZLSprite {
public:
    virtual ~QZLSprite() = default;
    // The sprite's slot, for its collision test and its map square.
    virtual std::int32_t slotNumber() const = 0;
    virtual void move() = 0;
    virtual void Unmove() = 0;
    virtual void moveforward(double distance) = 0;
    virtual void moveLeft(double distance) = 0;
    virtual void moveright(double distance) = 0;
    virtual void moveUp(double distance) = 0;
    virtual void moveDown(double distance) = 0;
    virtual void moveHigher(double distance) = 0;
    virtual void moveLower(double distance) = 0;
    virtual void setSpeed(double s) = 0;
    virtual void changeSpeed(double s) = 0;
    virtual void changeDirection(double angle) = 0;
    virtual void destroy() = 0;
};

// The interpreter context as the statement tree sees it. The runtime's QZContext
// implements it; tests use a recording fake.
#pragma once

#include "language/QZLObjectExp.h"
#include "language/QZLSprite.h"
#include "language/QZLValueExp.h"
#include "language/SpriteProperty.h"

#include <memory>
#include <string>

class QZLVarExp;

class QZLContext {
public:
    virtual ~QZLContext() = default;

    // Fills value with property of the object ("me", "it", "game", "keyboard", "mouse",
    // "joystick"); reports what it does not serve itself.
    virtual bool getProperty(const std::string& object, const std::string& property,
                             QZLValueExp& value, int linenum) = 0;
    // getProperty of "me" or "it" with the property found when parsed (None for a name no
    // sprite property has): the runtime serves it without comparing names.
    virtual bool getSpriteProperty(const QZLObjectExp& sprite, SpriteProperty /*property*/,
                                   const std::string& propertyName, QZLValueExp& value, int linenum)
    {
        return getProperty(sprite.getName(), propertyName, value, linenum);
    }
    // The value object the variable holds, shared; false when it was never set.
    virtual bool getVariable(const QZLVarExp& var, QZLValue& value, int linenum) = 0;
    // False, without a message, when the value's type is not the variable's.
    virtual bool setVariable(const QZLVarExp& var, const QZLValue& val) = 0;
    // False, without a message, unless a counter that was set gets a number.
    virtual bool changeVariable(const QZLVarExp& var, const QZLValueExp& val) = 0;
    virtual bool knownClass(const std::string& classname) = 0;
    // False, without a message, when the sprite's graphic cannot be had.
    virtual bool createSprite(const std::string& classX, const QZLValue& tagX, double directionX,
                              double speedX, double xx, double yx, double zX,
                              const std::string& Graphic) = 0;
    virtual bool setState(const std::string& statelabel, int linenum) = 0;
    virtual bool setBackground(const QZLValueExp& filename, int linenum) = 0;
    virtual bool setMap(const QZLValueExp& filename, int linenum) = 0;
    // The sprite bound as "me" or "it" (the object's kind), held by the context while its
    // event runs; nullptr after reporting that none is bound.
    virtual QZLSprite* boundSprite(const QZLObjectExp& sprite, int linenum) = 0;
    virtual bool CheckForCollisions(int s) = 0;
    virtual bool TriggerEvent(int s, const std::string& evt, int s2) = 0;
    // False when the map change could not be queued (that has been reported).
    virtual bool UpdateSpriteMapState(int s) = 0;
    // False once the run is over: every reported error ends it.
    virtual bool InterpreterRunning() const = 0;
};

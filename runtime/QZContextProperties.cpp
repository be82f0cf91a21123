// The context's side of the script's objects and variables: properties of me, it,
// keyboard and game, the variable store of SET and CHANGE, keys, backgrounds, classes.
#include "runtime/QZContext.h"

#include "language/QZLRunHooks.h"
#include "language/QZLVarExp.h"

#include <memory>
#include <string_view>

namespace {

// False for a property no sprite has. The colours' flags are numbered in the order of
// SpriteProperty, red first.
bool spriteProperty(const QZSprite& sprite, SpriteProperty property, QZLValueExp& x)
{
    // Emptied before the switch, so a property that is refused leaves no earlier value in x.
    x.clear();
    switch (property) {
    case SpriteProperty::X:
        x.Double2QZReal(sprite.getX());
        return true;
    case SpriteProperty::Y:
        x.Double2QZReal(sprite.getY());
        return true;
    case SpriteProperty::Z:
        x.Double2QZReal(sprite.getz());
        return true;
    case SpriteProperty::Speed:
        x.Double2QZReal(sprite.getSpeed());
        return true;
    case SpriteProperty::Red:
    case SpriteProperty::Orange:
    case SpriteProperty::Yellow:
    case SpriteProperty::Green:
    case SpriteProperty::Cyan:
    case SpriteProperty::Blue:
    case SpriteProperty::Purple:
        // The flag number is the distance from Red, so Red reads flag 0. The seven colours must
        // therefore stay consecutive in SpriteProperty.
        x.Bool2QZText(sprite.mapState.getField(int(property) - int(SpriteProperty::Red)));
        return true;
    case SpriteProperty::Class:
        x.String2QZClass(sprite.getClass());
        return true;
    case SpriteProperty::None:
        return false;
    }
    return false;
}

void reportUnknownProperty(const std::string& obj, const std::string& property, int linenum)
{
    QZInterpreter::ReportError("[Internal error!] Unknown property of  " + obj + ": " + property, linenum);
}

}  // namespace

// Looks the property up by its text on each call; getSpriteProperty takes one already resolved to
// a SpriteProperty.
bool QZContext::getProperty(const std::string& obj, const std::string& property, QZLValueExp& x,
                            int linenum)
{
    bool found = false;
    if (obj == "me" || obj == "it") {
        QZSpritePtr s;
        // With no sprite bound, this leaves before the report of an unknown property below.
        if (!getSpritePtr(obj, s, linenum))
            return false;
        found = spriteProperty(*s, spritePropertyOf(property), x);
    } else if (obj == "keyboard") {
        found = keyboardObject.getProperty(property, x);
    } else if (obj == "game") {
        found = game().getProperty(property, x);
    } else if (obj != "mouse" && obj != "joystick") {
        // Returns at once, so a wrong object name is not also reported as a wrong property.
        QZInterpreter::ReportError("[Internal error!] Unknown object type: " + obj, linenum);
        return false;
    }
    // Mouse and joystick have no properties at all.
    if (!found)
        reportUnknownProperty(obj, property, linenum);
    return found;
}

bool QZContext::getSpriteProperty(const QZLObjectExp& sprite, SpriteProperty property,
                                  const std::string& propertyName, QZLValueExp& x, int linenum)
{
    // Any kind other than It is taken as me.
    const QZSprite* bound = meOrIt(sprite.kind == QZLObjectExp::It, linenum);
    if (!bound)
        return false;
    if (spriteProperty(*bound, property, x))
        return true;
    // propertyName serves only this message; the lookup itself went by the enum value.
    reportUnknownProperty(sprite.getName(), propertyName, linenum);
    return false;
}

// False for a variable that was never set; x then keeps its value and nothing is reported here.
bool QZContext::getVariable(const QZLVarExp& var, QZLValue& x, int)
{
    const QZVariable* variable = variables.find(var);
    if (!variable)
        return false;
    x = variable->getValue();
    return true;
}

// Overwrites the variable or creates it. The type is compared before the lookup, so a value of the
// wrong type leaves the stored one as it was.
bool QZContext::setVariable(const QZLVarExp& var, const QZLValue& val)
{
    // So a class name never goes into a variable.
    if (var.vartype != val->getType())
        return false;
    if (QZVariable* variable = variables.find(var)) {
        variable->setValue(val);
        return true;
    }
    variables.add(var, val);
    return true;
}

// Adds val to a counter: 5 changed by -2 becomes 3. Unlike setVariable it creates nothing, so a
// counter that was never set gives false.
bool QZContext::changeVariable(const QZLVarExp& var, const QZLValueExp& val)
{
    if (var.vartype != QZLVarExp::CounterVariable || val.getType() != QZLValueExp::QZReal)
        return false;
    QZVariable* variable = variables.find(var);
    if (!variable)
        return false;
    // Whoever holds the old value keeps it unchanged.
    variable->setNumber(variable->getValue()->getRealVal() + val.getRealVal());
    return true;
}

bool QZContext::knownClass(const std::string& classname)
{
    return programTree()->knownClass(classname);
}

// The game object gets this context because it finds the file and draws the picture through it.
bool QZContext::setBackground(const QZLValueExp& filename, int linenum)
{
    return game().setBackground(*this, filename, linenum);
}

void QZContext::KeyUp(int keycode, int Shift)
{
    keyboardObject.KeyUp(keycode, Shift);
}

// The key counts as down until KeyUp gets the same code. Repeated calls just set the state again,
// so one KeyUp is enough to release it.
void QZContext::KeyDown(int keycode, int Shift)
{
    keyboardObject.KeyDown(keycode, Shift);
}


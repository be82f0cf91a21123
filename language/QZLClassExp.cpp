/*
 * Parses one class block of a script into its event bodies, and finds a body by event name or
 * SpriteEvent. Parse gets the block's bounds from readBlock, then walks the event blocks inside,
 * handing each one's inner lines to the body getEventExp picks. That body must already exist,
 * since Parse calls through it without creating it.
 */
#include "language/QZLClassExp.h"

#include "language/QZParse.h"
#include "language/ReadBlock.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

#include <array>

bool QZLClassExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    const int h = curIndex;
    const auto classEndMissing = [](const std::string& N) {
        return "The " + N +
               " class definition block does not have an ending! (No \"}CLASSES\" found.)";
    };
    QZParse::Block block;
    if (!QZParse::readBlock(rawCode, h, {classEndMissing, "this class definition block"}, block))
        return false;
    name = block.openName;
    const int e = block.end;
    const auto eventEndMissing = [](const std::string& E) {
        return "I can't find the end of the " + E + " event block.";
    };
    const QZParse::BlockRules eventRules{eventEndMissing, "this event block"};

    int index = h;
    for (;;) {
        ++index;
        // After success the caller finds curIndex where the last search for an event block began,
        // or at the class's end line or beyond.
        curIndex = index;
        if (index >= e)
            return true;
        const int b = QZParse::findNextBlock(rawCode, index);
        if (b == -1 || b >= e)
            return true;
        QZParse::Block event;
        if (!QZParse::readBlock(rawCode, b, eventRules, event))
            return false;
        const int x = event.end;
        QZLExpPtr body;
        if (!getEventExp(event.openName, body)) {
            QZParse::parseError(Cp1252::toUpper(event.openName) +
                                    " is not a valid event block.  Did you misspell one of the "
                                    "event names?",
                                rawCode, b, x);
            return false;
        }
        // Zero counts as not yet set, so a repeated event block keeps the first header line,
        // though its lines go to the same body.
        if (body->headerLine == 0)
            body->headerLine = b;
        if (!body->Parse(rawCode, b + 1, x - 1))
            return false;
        index = x;
    }
}

namespace {

// In the order of SpriteEvent.
const std::array<std::string, 5> eventNames = {"normal", "collision", "mapchange", "create",
                                               "destroy"};

}  // namespace

bool QZLClassExp::eventOf(const std::string& name, SpriteEvent& event)
{
    // The comparison is exact, so "Normal" does not match; event stays untouched when no name
    // fits.
    for (std::size_t i = 0; i < eventNames.size(); ++i)
        if (name == eventNames[i]) {
            event = SpriteEvent(i);
            return true;
        }
    return false;
}

const std::string& QZLClassExp::eventName(SpriteEvent event)
{
    return eventNames[std::size_t(event)];
}

const QZLExpPtr& QZLClassExp::eventExp(SpriteEvent event) const
{
    switch (event) {
    case SpriteEvent::Normal:
        return normal;
    case SpriteEvent::Collision:
        return collision;
    case SpriteEvent::MapChange:
        return mapChange;
    case SpriteEvent::Create:
        return Create;
    case SpriteEvent::Destroy:
        // Leaves the switch for the final return, which also covers values outside the
        // enumerators.
        break;
    }
    return destroy;
}

bool QZLClassExp::getEventExp(const std::string& EventName, QZLExpPtr& exp) const
{
    SpriteEvent event;
    if (!eventOf(EventName, event))
        return false;
    exp = eventExp(event);
    return true;
}

void QZLClassExp::Display(int n) const
{
    for (const QZLExpPtr& list : {normal, collision, mapChange, Create, destroy})
        list->Display(n + 1);
}

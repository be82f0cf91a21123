// The event queue, the per-step event pass, collisions and sprite creation.
#include "runtime/QZContext.h"

#include "language/QZLExp.h"
#include "runtime/QZInterpreter.h"

namespace {

// Returns false in every case, so a caller can report and fail in one return statement.
bool cannotTrigger(int s, const std::string& evt)
{
    QZInterpreter::ReportError("[Internal Error!] Unable to trigger event " + std::to_string(s) + "." + evt,
                               1);
    return false;
}

}  // namespace

bool QZContext::TriggerEvent(int s, const std::string& evt, int s2)
{
    SpriteEvent event;
    return QZLClassExp::eventOf(evt, event) ? triggerEvent(s, event, s2) : cannotTrigger(s, evt);
}

const QZLClassExp* QZContext::classOf(QZSprite& sprite) const
{
    // The block found is kept in the sprite, so the program is searched by name once per sprite; a
    // failed search is repeated at the next call.
    if (!sprite.classBlock)
        sprite.classBlock = programTree()->findClass(sprite.getClass());
    return sprite.classBlock.get();
}

bool QZContext::triggerEvent(int s, SpriteEvent event, int s2)
{
    // Checked against the vector's size rather than spriteCount, because createSprite queues the
    // Create event before it counts the new sprite.
    if (s < 0 || s >= static_cast<int>(sprites.size()) || !classOf(*sprites[static_cast<std::size_t>(s)]))
        return cannotTrigger(s, QZLClassExp::eventName(event));
    if (eventCount > EventCapacity - 1) {
        QZInterpreter::ReportError("[Internal Error!] Too many simultaneous events! @@@", 1);
        return false;
    }
    // The first free slot lies just past the last queued event: with the head at 1000 and 3 events
    // queued, it is 1003 % 1001 = 2.
    QZEvent& queued = events[static_cast<std::size_t>((eventHead + eventCount) % EventCapacity)];
    queued.Event = event;
    queued.SpriteNumber = s;
    queued.ItNumber = s2;
    ++eventCount;
    return true;
}

bool QZContext::FireEvent()
{
    if (eventCount == 0) {
        QZInterpreter::ReportError(
            "[Internal Error!] Tried to fire event when there were no events on the queue!", 1);
        return false;
    }
    // A copy, because the slot is given up before the block runs and events queued by that block
    // may overwrite it.
    const QZEvent fired = events[static_cast<std::size_t>(eventHead)];
    eventHead = (eventHead + 1) % EventCapacity;
    --eventCount;
    // meSprite holds the sprite, and with it its class's blocks, until the event is over,
    // even if a report resets the context; "me" is bound only while its block runs.
    meSprite = sprites[static_cast<std::size_t>(fired.SpriteNumber)];
    const bool result = runEvent(fired);
    meSprite.reset();
    itSprite.reset();
    itValid = false;
    meValid = false;
    return result;
}

bool QZContext::runEvent(const QZEvent& fired)
{
    const std::string& className = meSprite->getClass();
    const QZLClassExp* block = classOf(*meSprite);
    if (!block) {
        QZInterpreter::ReportError("[Internal Error!] Unable to fire event " + className + "." +
                                       fired.EventName(),
                                   1);
        return false;
    }
    const QZLExp& exp = *block->eventExp(fired.Event);
    // Counted before the empty-block test, so events without any code use up the pass's allowance
    // too. The 100001st event of a pass is the one reported.
    if (++eventsFiredThisPass > MaxEventsPerPass) {
        QZInterpreter::ReportError("Your game's events keep causing more events, so I stopped it.  "
                                   "Look for an event block that makes its own event happen again.",
                                   exp.headerLine > 0 ? exp.headerLine : 1);
        return false;
    }
    if (exp.isempty())
        return true;

    meSprite->CurrentNumber = fired.SpriteNumber;
    meValid = true;
    // Normal and Create events carry -1 here, which leaves "it" unbound while their blocks run.
    if (fired.ItNumber >= 0) {
        itSprite = sprites[static_cast<std::size_t>(fired.ItNumber)];
        itSprite->CurrentNumber = fired.ItNumber;
        itValid = true;
    }
    QZInterpreter::TraceEventStart(className, fired.EventName(), meSprite->getTag());
    const bool result = exp.Interpret(*this);
    QZInterpreter::TraceEventEnd(className, fired.EventName());
    return result;
}

bool QZContext::DoSpriteEvents()
{
    eventsFiredThisPass = 0;
    // No block runs in this loop, so the count is fixed. A sprite created later in the pass gets
    // its Create event now but its first Normal event only in the next step.
    for (int i = 0; i < spriteCount; ++i) {
        if (!sprites[static_cast<std::size_t>(i)]->deleted && !triggerEvent(i, SpriteEvent::Normal, -1))
            return false;
    }
    // Blocks may queue further events while this drains; those fire in the same pass, in the order
    // they were queued.
    while (eventCount > 0) {
        if (!FireEvent())
            return false;
    }
    // The last sprite takes a freed slot and is tested again: it may be deleted too.
    int i = 0;
    // Removal waits until the queue is empty because queued events refer to sprites by index. With
    // sprites 0 to 3, of which 1 and 3 are deleted, slot 1 first takes 3, is still deleted, then
    // takes 2, and the count ends at 2.
    while (i < spriteCount) {
        QZSprite& slot = *sprites[static_cast<std::size_t>(i)];
        if (slot.deleted) {
            slot.CopyFrom(*sprites[static_cast<std::size_t>(spriteCount - 1)]);
            slot.CurrentNumber = i;
            --spriteCount;
            // Sprites have changed index, so what the grid holds no longer matches the list.
            collisionGrid.invalidate();
        } else {
            ++i;
        }
    }
    return true;
}

bool QZContext::CheckForCollisions(int s)
{
    if (s < 0 || s >= spriteCount)
        return true;
    // In the order of the sprite list, deleted sprites included until the step ends.
    collisionGrid.collisionsOf(sprites, spriteCount, s, collided);
    // The mover s becomes "me" and the sprite it met becomes "it". The events are only queued
    // here; their blocks run when FireEvent reaches them.
    for (int j : collided)
        if (!triggerEvent(s, SpriteEvent::Collision, j))
            return false;
    return true;
}

bool QZContext::createSprite(const std::string& classX, const QZLValue& tagX, double directionX,
                             double speedX, double xx, double yx, double zX,
                             const std::string& Graphic)
{
    // Cuts off leftovers past the live sprites and makes room for one more. The new sprite stays
    // outside the count until everything below has succeeded, so a failure leaves spriteCount
    // unchanged.
    sprites.resize(static_cast<std::size_t>(spriteCount) + 1);
    QZSpritePtr& created = sprites[static_cast<std::size_t>(spriteCount)];
    // A new object rather than a reused one, so a pointer still held to the slot's former sprite
    // is not affected.
    created = std::make_shared<QZSprite>();
    const std::int32_t id = uniqueID();
    if (!created->SetProperties(*this, classX, tagX, directionX, speedX, xx, yx, zX, Graphic, id))
        return false;
    created->CurrentNumber = spriteCount;
    // A full queue has been reported and the run is over: the statement must stop too.
    if (!triggerEvent(spriteCount, SpriteEvent::Create, -1))
        return false;
    ++spriteCount;
    return true;
}

bool QZContext::getMePtr(QZSpritePtr& s, int linenum)
{
    // When nothing is bound, meOrIt has already reported the error and s keeps its old value.
    if (!meOrIt(false, linenum))
        return false;
    s = meSprite;
    return true;
}

QZSprite* QZContext::unbound(bool it, int linenum)
{
    QZInterpreter::ReportError(it ? "@@@You can't use IT if you aren't in an event!"
                                  : "You can't use ME if you aren't in an event!",
                               linenum);
    return nullptr;
}

bool QZContext::getSpritePtr(const std::string& name, QZSpritePtr& s, int linenum)
{
    // Every name other than "me" is taken as "it", so the caller must have checked the name.
    return name == "me" ? getMePtr(s, linenum) : getItPtr(s, linenum);
}

QZLSprite* QZContext::boundSprite(const QZLObjectExp& sprite, int linenum)
{
    // The pointer does not share ownership: the sprite is held by meSprite or itSprite, which
    // FireEvent releases when the event ends, so it must not be kept beyond that.
    return meOrIt(sprite.kind == QZLObjectExp::It, linenum);
}

bool QZContext::getItPtr(QZSpritePtr& s, int linenum)
{
    if (!meOrIt(true, linenum))
        return false;
    s = itSprite;
    return true;
}

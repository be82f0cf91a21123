// One queued sprite event.
#pragma once

#include "language/QZLClassExp.h"

#include <string>

class QZEvent {
public:
    int SpriteNumber = 0;
    SpriteEvent Event = SpriteEvent::Normal;
    int ItNumber = -1;

    // Derived from Event at each call, so changing Event changes the name returned too.
    const std::string& EventName() const { return QZLClassExp::eventName(Event); }
};

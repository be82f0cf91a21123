// One queued sprite event.
#pragma once

#include <string>

class QZEvent {
public:
    int SpriteNumber = 0;
    std::string EventName;
    int ItNumber = -1;
};

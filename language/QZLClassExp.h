// One class block of the CLASSES section: a kind of sprite with its five event lists.
#pragma once

#include "language/QZLExp.h"

#include <string>

// The five sprite events: each class has one statement list per event.
enum class SpriteEvent { Normal, Collision, MapChange, Create, Destroy };

class QZLClassExp {
public:
    QZLExpPtr normal = std::make_shared<QZLExp>();
    QZLExpPtr collision = std::make_shared<QZLExp>();
    QZLExpPtr mapChange = std::make_shared<QZLExp>();
    QZLExpPtr Create = std::make_shared<QZLExp>();
    QZLExpPtr destroy = std::make_shared<QZLExp>();
    std::string name;

    bool Parse(const SourceLines& rawCode, int& curIndex);
    bool getEventExp(const std::string& EventName, QZLExpPtr& exp) const;
    const QZLExpPtr& eventExp(SpriteEvent event) const;
    // The event a block or a trigger names; false for a name that is no event.
    static bool eventOf(const std::string& name, SpriteEvent& event);
    static const std::string& eventName(SpriteEvent event);
    void Display(int n) const;
};

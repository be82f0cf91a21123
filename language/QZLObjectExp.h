// An object name of a script: "me", "it", "game", "keyboard", "mouse" or "joystick".
#pragma once

#include <string>
#include <string_view>

class QZLObjectExp {
public:
    enum Kind { Me, It, Game, Keyboard, Mouse, Joystick };

    std::string id;
    Kind kind = Me;  // the object id names, found when parsed

    bool Parse(std::string_view s);
    const std::string& toString() const { return id; }
    const std::string& getName() const { return id; }
    bool isSprite() const { return kind == Me || kind == It; }
};

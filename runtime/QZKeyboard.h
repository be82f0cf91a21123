// The script object "keyboard": 128 key states by Windows virtual-key code.
#pragma once

#include "language/QZLValueExp.h"

#include <array>
#include <string>

class QZKeyboard {
public:
    std::array<bool, 128> keyState{};

    // False for a name that is no key.
    bool getProperty(const std::string& prop, QZLValueExp& y) const;
    // Codes outside 0 to 127 change nothing.
    void KeyUp(int keycode, int Shift);
    void KeyDown(int keycode, int Shift);
};

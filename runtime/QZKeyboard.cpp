// The keyboard object: key states by Windows virtual-key code and the script's key names.
#include "runtime/QZKeyboard.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

struct KeyName {
    std::string_view name;
    int code;
};

constexpr KeyName keyNames[] = {
    {"left", 37}, {"up", 38}, {"right", 39}, {"down", 40}, {"space", 32},
};

// The code a one-character property stands for: a letter key has its upper-case code.
int characterCode(char c)
{
    const int code = static_cast<unsigned char>(c);
    return c >= 'a' && c <= 'z' ? code - 'a' + 'A' : code;
}

bool isKeyCode(int keycode)
{
    return keycode >= 0 && keycode < 128;
}

}  // namespace

bool QZKeyboard::getProperty(const std::string& prop, QZLValueExp& y) const
{
    y = QZLValueExp();
    if (prop == "anykey") {
        y.Bool2QZText(
            std::any_of(keyState.begin(), keyState.end(), [](bool down) { return down; }));
        return true;
    }
    int code = -1;
    for (const KeyName& key : keyNames)
        if (prop == key.name)
            code = key.code;
    if (code < 0 && prop.size() == 1)
        code = characterCode(prop.front());
    if (code < 0)
        return false;
    // No key of a code above 127 is ever recorded, so such a character is never down.
    y.Bool2QZText(isKeyCode(code) && keyState[static_cast<std::size_t>(code)]);
    return true;
}

void QZKeyboard::KeyUp(int keycode, int)
{
    if (isKeyCode(keycode))
        keyState[static_cast<std::size_t>(keycode)] = false;
}

void QZKeyboard::KeyDown(int keycode, int)
{
    if (isKeyCode(keycode))
        keyState[static_cast<std::size_t>(keycode)] = true;
}

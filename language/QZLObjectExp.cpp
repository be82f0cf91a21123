// Object names: the only words that may stand before a property's ".".
#include "language/QZLObjectExp.h"

namespace {

// "mouse" and "joystick" are names only; the runtime gives them no properties.
constexpr std::string_view objectNames[] = {"me", "it", "game", "keyboard", "mouse", "joystick"};

}  // namespace

bool QZLObjectExp::Parse(std::string_view s)
{
    for (std::string_view name : objectNames) {
        if (s == name) {
            id = std::string(s);
            return true;
        }
    }
    return false;
}

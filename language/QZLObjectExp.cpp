// Object names: the only words that may stand before a property's ".".
#include "language/QZLObjectExp.h"

#include "language/QZParse.h"

#include <iterator>

namespace {

// In the order of QZLObjectExp::Kind. "mouse" and "joystick" are names only; the runtime
// gives them no properties.
constexpr std::string_view objectNames[] = {"me", "it", "game", "keyboard", "mouse", "joystick"};

}  // namespace

bool QZLObjectExp::Parse(std::string_view s)
{
    for (std::size_t i = 0; i < std::size(objectNames); ++i) {
        if (QZParse::sameWord(s, objectNames[i])) {
            id = s;
            kind = Kind(i);
            return true;
        }
    }
    return false;
}

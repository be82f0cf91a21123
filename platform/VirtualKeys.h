// Qt's keys as the Windows virtual-key codes that scripts' keyboard object counts by.
#pragma once

#include <Qt>

namespace VirtualKeys {

// The code of a key, or -1 for a key without a code below 128 (such keys are ignored).
// keypad: the key is on the numeric keypad, whose digits and operators have codes of their own.
int fromQtKey(int qtKey, bool keypad);

// The Shift argument of a key event: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);

}  // namespace VirtualKeys

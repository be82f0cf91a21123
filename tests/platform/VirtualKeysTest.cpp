// Qt's keys as Windows virtual-key codes.
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

// Runs tables of Qt keys and modifier sets through the two VirtualKeys functions and compares the
// numbers they return. The keypad flag is part of a key's identity: Qt::Key_0 gives 48 on the main
// row but 96 on the keypad, and Qt::Key_Plus gives 107 on the keypad but -1 beside the letters. A
// key with no code up to 127 gives -1.
TEST(VirtualKeysTest, KeysGetTheirWindowsCodes)
{
    // F16 with 127 is the last function key to get a code, and F17 already gives -1. The name goes
    // into the failure message, because one loop runs the whole table.
    struct Case {
        const char* name;
        int qtKey;
        bool keypad;
        int code;
    } cases[] = {
        {"letter A", Qt::Key_A, false, 65},
        {"letter Z", Qt::Key_Z, false, 90},
        {"digit 0", Qt::Key_0, false, 48},
        {"digit 9", Qt::Key_9, false, 57},
        {"shifted 1 is still the 1 key", Qt::Key_Exclam, false, 49},
        {"shifted 0 is still the 0 key", Qt::Key_ParenRight, false, 48},
        {"left", Qt::Key_Left, false, 37},
        {"up", Qt::Key_Up, false, 38},
        {"right", Qt::Key_Right, false, 39},
        {"down", Qt::Key_Down, false, 40},
        {"space", Qt::Key_Space, false, 32},
        {"return", Qt::Key_Return, false, 13},
        {"keypad enter", Qt::Key_Enter, true, 13},
        {"escape", Qt::Key_Escape, false, 27},
        {"tab", Qt::Key_Tab, false, 9},
        {"backspace", Qt::Key_Backspace, false, 8},
        {"shift", Qt::Key_Shift, false, 16},
        {"control", Qt::Key_Control, false, 17},
        {"alt", Qt::Key_Alt, false, 18},
        {"page up", Qt::Key_PageUp, false, 33},
        {"delete", Qt::Key_Delete, false, 46},
        {"F1", Qt::Key_F1, false, 112},
        {"F16", Qt::Key_F16, false, 127},
        {"keypad 0", Qt::Key_0, true, 96},
        {"keypad 9", Qt::Key_9, true, 105},
        {"keypad *", Qt::Key_Asterisk, true, 106},
        {"keypad +", Qt::Key_Plus, true, 107},
        {"keypad -", Qt::Key_Minus, true, 109},
        {"keypad .", Qt::Key_Period, true, 110},
        {"keypad /", Qt::Key_Slash, true, 111},
        {"keypad arrow without Num Lock", Qt::Key_Left, true, 37},
        {"F17 has a code above 127", Qt::Key_F17, false, -1},
        {"Num Lock has a code above 127", Qt::Key_NumLock, false, -1},
        {"semicolon has a code above 127", Qt::Key_Semicolon, false, -1},
        {"plus beside the letters has a code above 127", Qt::Key_Plus, false, -1},
        {"a letter beyond ASCII", Qt::Key_Eacute, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeys::fromQtKey(c.qtKey, c.keypad), c.code) << c.name;
}

TEST(VirtualKeysTest, ShiftStateCountsShiftCtrlAndAlt)
{
    EXPECT_EQ(VirtualKeys::shiftState(Qt::NoModifier), 0);
    EXPECT_EQ(VirtualKeys::shiftState(Qt::ShiftModifier), 1);
    // Shift counts 1, and Ctrl with Alt counts 6, which is 2 + 4, so the sums do not overlap.
    EXPECT_EQ(VirtualKeys::shiftState(Qt::ControlModifier | Qt::AltModifier), 6);
    // The keypad flag is not part of the sum, so Shift with it stays 1.
    EXPECT_EQ(VirtualKeys::shiftState(Qt::ShiftModifier | Qt::KeypadModifier), 1);
}

}  // namespace

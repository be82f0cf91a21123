// The key-code table. Letters and digits share their codes with Qt; the shifted digits of
// a US keyboard are listed so that a digit released with Shift held still comes up.
#include "platform/VirtualKeys.h"

#include <cstddef>

namespace {

struct KeyCode {
    int qtKey;
    int code;
};

// Shift+Tab reaches Qt as Key_Backtab, so it shares code 9 with Tab; Return and Enter likewise
// share 13.
constexpr KeyCode mainKeys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},     {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},       {Qt::Key_Home, 36},      {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},        {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},    {Qt::Key_Printer, 42},   {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},      {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},        {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},   {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},  {Qt::Key_ParenLeft, 57}, {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},   {Qt::Key_Menu, 93},      {Qt::Key_Sleep, 95},
};

// A table of its own, because Qt gives an operator the same key value on both parts of the
// keyboard: Key_Asterisk is 106 here but 56 in mainKeys.
constexpr KeyCode keypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},   {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

// Takes the first match; -1 can mean "not found" because no code in the tables is negative.
template <std::size_t N>
int lookUp(const KeyCode (&table)[N], int qtKey)
{
    for (const KeyCode& key : table)
        if (key.qtKey == qtKey)
            return key.code;
    return -1;
}

bool within(int qtKey, int first, int last)
{
    return qtKey >= first && qtKey <= last;
}

}  // namespace

namespace VirtualKeys {

// The keypad's codes are tried first, since its digits would otherwise pass as the main row's.
int fromQtKey(int qtKey, bool keypad)
{
    // Keypad digits run from 96 to 105: Key_7 gives 96 + 7 = 103.
    if (keypad && within(qtKey, Qt::Key_0, Qt::Key_9))
        return 96 + (qtKey - Qt::Key_0);
    // A keypad key missing from this table, such as Enter, falls through to the lookups below and
    // gets its main code, 13.
    if (const int code = keypad ? lookUp(keypadKeys, qtKey) : -1; code >= 0)
        return code;
    if (within(qtKey, Qt::Key_0, Qt::Key_9) || within(qtKey, Qt::Key_A, Qt::Key_Z))
        return qtKey;
    // Stops at F16, whose code is 112 + 15 = 127, the last one below 128.
    if (within(qtKey, Qt::Key_F1, Qt::Key_F16))
        return 112 + (qtKey - Qt::Key_F1);
    return lookUp(mainKeys, qtKey);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // The values are separate bits, so held keys add up: Shift with Ctrl gives 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace VirtualKeys

// The Emacs menu's caret commands and Ctrl+D, each worked out from the shown line and
// column, as the commands start from what the position display last showed.
#pragma once

#include <string>

enum class CaretCommand { Up, Down, Left, Right, Home, End };

struct CaretCall {  // the arguments of one SetCursorPos
    int row = 1;
    int col = 1;
    bool allowwrap = false;
};

CaretCall caretCallFor(CaretCommand command, int curLine, int curCol, const std::string& text);

// Removes the CR LF or the one character after the caret; false at the end of the text.
bool deleteAfterCaret(std::string& text, int caret);

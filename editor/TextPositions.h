// Caret positions in the editor's text: lines joined by CR LF, a position counts the
// characters before the caret (CR LF as two), lines and columns from 1.
#pragma once

#include <string_view>

namespace EditorText {

struct LineColumn {
    int line = 1;
    int column = 1;
};

// The caret position for a requested line and column: rows outside the text clamp to the
// first or last line; without wrap a column stops at the line's end, with wrap it runs on
// over the following lines (a line break counting as one column) or back for columns below 1.
int caretFor(std::string_view text, int row, int col, bool allowwrap);

// Where the caret's line starts.
int lineStartAt(std::string_view text, int caret);

int lineCount(std::string_view text);

// The text without its leading and trailing blanks.
std::string_view trimmed(std::string_view text);

}  // namespace EditorText

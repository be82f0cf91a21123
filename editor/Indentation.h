// Automatic indentation: two spaces per open brace. "{" at a line's end opens a level,
// "}" at a line's start closes one, ";" starts a comment. A "}" at level 0 beeps.
#pragma once

#include "editor/GapText.h"
#include "editor/TextChange.h"

#include <string>

// Re-indents the caret's line of pos against the nearest non-empty line above it; newPos
// is where the caret goes: before the line's first non-space. Nothing changes, and newPos
// is pos, when pos is at the very start or the very end of the text.
void IndentLine(std::string& text, int pos, int& newPos);
// The same as the change it makes, read around the caret's line only.
TextChange lineIndentation(const SplitText& text, int pos, int& newPos);

// A TAB becomes a blank, since the parser separates words at it; NUL, backspace and escape go.
void StripControlChars(std::string& text);

// StripControlChars, then every line after the first re-indented from top to bottom, each
// against the lines already done above it. An empty last line after a final CR LF stays empty.
void AutoIndentAll(std::string& text);

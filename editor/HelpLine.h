// The help bar: the syntax of the statement that begins the caret's line, from the
// editor's own table of statement words (not the parser's list).
#pragma once

#include "editor/GapText.h"

#include <string>
#include <string_view>

namespace QZ {

// The syntax text of a statement word (one trailing "{" dropped, case ignored), or "".
std::string HelpLineFor(std::string_view word);

}  // namespace QZ

// The help for the caret's line; false when the bar keeps its text (the caret at the very
// start of the text, or on an empty line).
bool lineHelp(const SplitText& text, int caret, std::string& help);

// The minibuffer's rules: its two prompts, the line number read from what was typed, and
// the search through the script that skips the match at the caret so Ctrl+S steps on.
#pragma once

#include <string>
#include <string_view>

namespace Minibuffer {

enum Mode { NoPrompt = 0, GotoLine = 1, Search = 2 };  // the values of minibufferMode

inline const std::string gotoLinePrompt = "Goto Line:";
// The hint stands to the right of the box, beyond the 100 blanks.
inline const std::string searchPrompt = "Search For:" + std::string(100, ' ') + "(Ctrl-S to find next)";

// The line a typed text asks for: its leading number rounded to the nearest, halves to
// even; no number is 0; numbers past the 32-bit range are the range's ends.
int lineNumber(std::string_view typed);

// The 1-based index of wanted in text, ignoring case, looking first from the second
// character after the caret, then once more from the start; 0 when it is nowhere.
int findNext(std::string_view text, int caret, std::string_view wanted);

}  // namespace Minibuffer

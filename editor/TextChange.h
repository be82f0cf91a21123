// One change of the editor's text: removed characters at position replaced by added. The
// text box reports its edits so, and the model, its line mark and the undo ring follow them
// at the cost of the change, not of the whole text.
#pragma once

#include <string>
#include <string_view>

struct TextChange {
    int position = 0;
    int removed = 0;
    std::string added;
};

// What changed between two texts: the part between their common start and common end.
TextChange changeBetween(std::string_view before, std::string_view after);

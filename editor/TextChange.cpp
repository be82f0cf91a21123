// The change between two whole texts, for the edits that hand the model a new text.
#include "editor/TextChange.h"

#include <algorithm>

TextChange changeBetween(std::string_view before, std::string_view after)
{
    const auto shorter = std::ptrdiff_t(std::min(before.size(), after.size()));
    const std::ptrdiff_t start = std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first - before.begin();
    // alike at the end, none of them before start
    const std::ptrdiff_t end = std::mismatch(before.rbegin(), before.rbegin() + (shorter - start), after.rbegin()).first - before.rbegin();
    TextChange change;
    change.position = static_cast<int>(start);
    change.removed = static_cast<int>(std::ptrdiff_t(before.size()) - start - end);
    change.added = std::string(after.substr(std::size_t(start), after.size() - std::size_t(start + end)));
    return change;
}

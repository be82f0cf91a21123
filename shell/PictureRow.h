// The row of four pictures that the icon chooser and the resources window page through
// with a scroll bar, one picture per step.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace PictureRow {

inline constexpr int Slots = 4;

// The names the slots show at scroll position: entries position to position + 3, ""
// for a slot past the end of the list.
std::array<std::string, Slots> at(const std::vector<std::string>& names, int position);

// The scroll bar's maximum: the last entry can stand in the first slot; 0, the bar's
// minimum, for an empty list.
int scrollMaximum(const std::vector<std::string>& names);

}  // namespace PictureRow

/*
 * Maps a scroll position to the names its slots show, leaving a slot without an entry empty.
 */
#include "shell/PictureRow.h"

namespace PictureRow {

std::array<std::string, Slots> at(const std::vector<std::string>& names, int position)
{
    std::array<std::string, Slots> slots;
    for (int i = 0; i < Slots; ++i) {
        // Widened before the addition, so a position near the top of int cannot overflow.
        const long long entry = static_cast<long long>(position) + i;
        if (entry >= 0 && entry < static_cast<long long>(names.size()))
            slots[std::size_t(i)] = names[std::size_t(entry)];
    }
    return slots;
}

int scrollMaximum(const std::vector<std::string>& names)
{
    return names.empty() ? 0 : static_cast<int>(names.size()) - 1;
}

}  // namespace PictureRow

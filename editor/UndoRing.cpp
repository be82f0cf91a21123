#include "editor/UndoRing.h"

#include <algorithm>

bool UndoRing::SaveUndoState(const std::string& text)
{
    if (text == undoText[std::size_t(undoIndex)])
        return false;
    undoIndex = (undoIndex + 1) % ringSlots;
    undoCount_ = std::min(undoCount_ + 1, ringSlots);
    undoText[std::size_t(undoIndex)] = text;
    return true;
}

bool UndoRing::UndoEdit(const std::string& current, std::string& restored)
{
    while (undoCount_ > 0 && undoText[std::size_t(undoIndex)] == current)
        dropNewest();
    if (undoCount_ == 0)
        return false;
    restored = undoText[std::size_t(undoIndex)];
    dropNewest();
    return true;
}

void UndoRing::dropNewest()
{
    --undoCount_;
    undoIndex = (undoIndex + ringSlots - 1) % ringSlots;
}

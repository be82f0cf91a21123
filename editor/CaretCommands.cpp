#include "editor/CaretCommands.h"

#include "editor/TextPositions.h"

#include <algorithm>
#include <array>

namespace {

struct CaretRule {
    CaretCommand command;
    int rowDelta;
    bool fromCurCol;  // col = curCol + col, else col as it stands
    int col;
    bool allowwrap;
};

constexpr std::array<CaretRule, 6> caretRules{{
    {CaretCommand::Up, -1, true, 0, false},
    {CaretCommand::Down, 1, true, 0, false},
    {CaretCommand::Left, 0, true, -1, true},
    {CaretCommand::Right, 0, true, 1, true},
    {CaretCommand::Home, 0, false, 1, false},
    {CaretCommand::End, 1, false, -1, true},  // start of the next line, back over its CR LF
}};

bool onLastLine(const std::string& text, int line)
{
    return std::max(line, 1) >= EditorText::lineCount(text);
}

}  // namespace

CaretCall caretCallFor(CaretCommand command, int curLine, int curCol, const std::string& text)
{
    if (command == CaretCommand::End && onLastLine(text, curLine)) {
        // There is no next line to step back from: the end of the last line is the end of the text.
        const int lastStart = EditorText::lineStartAt(text, static_cast<int>(text.size()));
        return {curLine, static_cast<int>(text.size()) - lastStart + 1, false};
    }
    const CaretRule& rule = *std::find_if(caretRules.begin(), caretRules.end(),
                                          [command](const CaretRule& r) { return r.command == command; });
    return {curLine + rule.rowDelta, rule.fromCurCol ? curCol + rule.col : rule.col, rule.allowwrap};
}

bool deleteAfterCaret(std::string& text, int caret)
{
    const auto p = std::size_t(caret);
    if (p >= text.size())
        return false;
    text.erase(p, text.compare(p, 2, "\r\n") == 0 ? 2 : 1);
    return true;
}

#include "editor/Minibuffer.h"

#include "editor/TextPositions.h"
#include "platform/Cp1252.h"
#include "platform/Numbers.h"
#include "platform/Rounding.h"

#include <climits>
#include <cstdint>

namespace Minibuffer {

// A text that is a number as a whole is first formatted with "#######", which rounds it as
// C's %.0f does (halves to even); the leading number of any text is then rounded the same
// way, so one rounding of the leading number gives the same line for every text.
int lineNumber(std::string_view typed)
{
    const std::string_view number = EditorText::trimmed(typed);
    const Numbers::LeadingNumber leading = Numbers::readLeadingNumber(number);
    const bool negative = !number.empty() && number.front() == '-';
    if (!leading.inRange)
        return negative ? INT_MIN : INT_MAX;
    std::int32_t line = 0;
    if (!Rounding::toInt32(leading.value, line))
        return leading.value < 0 ? INT_MIN : INT_MAX;
    return line;
}

namespace {

int findFrom(const std::string& text, const std::string& wanted, int from)
{
    if (from > static_cast<int>(text.size()))
        return 0;
    const std::size_t found = text.find(wanted, std::size_t(from - 1));
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

}  // namespace

int findNext(std::string_view text, int caret, std::string_view wanted)
{
    const std::string lowerText = Cp1252::toLower(text);
    const std::string lowerWanted = Cp1252::toLower(wanted);
    const int found = findFrom(lowerText, lowerWanted, caret + 2);
    return found != 0 ? found : findFrom(lowerText, lowerWanted, 1);
}

}  // namespace Minibuffer

/*
 * Each function cuts the Windows-1252 bytes first and converts afterwards, so that a byte count
 * serves as a character count; quoted counts afresh after every CR or LF.
 */
#include "platform/ScreenText.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <string>

namespace ScreenText {

QString caption(std::string_view bytes)
{
    return Cp1252::toUnicode(bytes.substr(0, CaptionLength));
}

QString label(std::string_view bytes)
{
    return Cp1252::toUnicode(bytes.substr(0, LabelLength));
}

QString quoted(std::string_view bytes)
{
    std::string cut;
    cut.reserve(std::min(bytes.size(), std::size_t(64 * 1024)));
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lineLength = 0;
        } else if (++lineLength > QuotedLineLength) {
            // Only the 1,001st character of a line adds the dots; later ones are dropped silently.
            if (lineLength == QuotedLineLength + 1)
                cut += "...";
            continue;
        }
        cut += c;
    }
    return Cp1252::toShownText(cut);
}

}  // namespace ScreenText

// The map file: name, background, width, height, 21 legend lines, then one packed code
// per square. Map files come from users, so a load checks everything before it replaces
// the map in use.
#include "runtime/QZMap.h"

#include "platform/LineReader.h"
#include "platform/Numbers.h"
#include "platform/Rounding.h"
#include "platform/TextFile.h"

#include <string_view>
#include <utility>

namespace {

// Far above any real map; past them a file is not a map, and the rest of it is not read.
constexpr std::size_t MostTextBytes = 1024 * 1024;  // a line of the name, background or legend
constexpr std::size_t MostBytesPerSquare = 32;      // a saved square takes five: "127" CR LF
constexpr std::size_t MostBytesAfterSquares = 1024 * 1024;

std::string_view withoutBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The number at the start of a size line, so "16 x 16" is 16; 0 when there is none.
bool readSize(std::string_view line, std::int32_t& size)
{
    const Numbers::LeadingNumber number = Numbers::readLeadingNumber(withoutBlanks(line));
    return number.inRange && Rounding::toInt32(number.value, size);
}

// The square codes after the legend, separated by line breaks or commas; each must be a
// whole field's number.
class SquareCodes {
public:
    explicit SquareCodes(std::string_view text) : text(text) {}

    bool next(std::int32_t& code)
    {
        if (atLineStart && position >= text.size())
            return false;  // a break at the very end starts no line
        std::size_t end = text.find_first_of(",\r\n", position);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view field = withoutBlanks(text.substr(position, end - position));
        atLineStart = end == text.size() || text[end] != ',';
        position = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        const Numbers::LeadingNumber number = Numbers::readLeadingNumber(field);
        return number.whole && number.inRange && Rounding::toInt32(number.value, code);
    }

private:
    std::string_view text;
    std::size_t position = 0;
    bool atLineStart = true;
};

// A line break inside a text would break the file's lines.
std::string oneLine(const std::string& text)
{
    std::string line;
    for (char c : text)
        if (c != '\r' && c != '\n')
            line += c;
    return line;
}

}  // namespace

bool QZMap::save(const QString& path) const
{
    int error = 0;
    return save(path, error);
}

bool QZMap::save(const QString& path, int& error) const
{
    std::vector<std::string> lines = {oneLine(name), oneLine(background), std::to_string(width),
                                      std::to_string(height)};
    for (const std::string& text : legend)
        lines.push_back(oneLine(text));
    for (const MapSquare& square : squares)
        lines.push_back(std::to_string(square.ToLong()));
    return TextFile::writeAtomic(path, TextFile::joinLines(lines), error);
}

bool QZMap::load(const QString& path)
{
    LineReader file(path);
    std::string nameRead;
    std::string backgroundRead;
    std::string widthLine;
    std::string heightLine;
    std::int32_t widthRead = 0;
    std::int32_t heightRead = 0;
    // The sizes first: a file that is no map is refused after a few lines.
    if (!file.next(MostTextBytes, nameRead) || !file.next(MostTextBytes, backgroundRead)
        || !file.next(MostTextBytes, widthLine) || !file.next(MostTextBytes, heightLine)
        || !readSize(widthLine, widthRead) || !readSize(heightLine, heightRead) || widthRead < 1
        || heightRead < 1 || std::int64_t(widthRead) * heightRead > MaxSquares)
        return false;
    QZMap loaded;
    loaded.Create(widthRead, heightRead);
    loaded.name = std::move(nameRead);
    loaded.background = std::move(backgroundRead);
    for (std::string& text : loaded.legend)
        if (!file.next(MostTextBytes, text))
            return false;
    std::string squaresText;
    if (!file.rest(std::size_t(loaded.squareCount()) * MostBytesPerSquare + MostBytesAfterSquares, squaresText))
        return false;
    SquareCodes codes(squaresText);
    for (MapSquare& square : loaded.squares) {
        std::int32_t code = 0;
        if (!codes.next(code))
            return false;
        square.setFromLong(code);
    }
    loaded.touch();
    *this = std::move(loaded);
    return true;
}

// The map file: name, background, width, height, 21 legend lines, then one packed code
// per square. Map files come from users, so a load checks everything before it replaces
// the map in use.
#include "runtime/QZMap.h"

#include "platform/Numbers.h"
#include "platform/Rounding.h"
#include "platform/TextFile.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::size_t FirstLegendLine = 4;  // 0-based: line 5 of the file
constexpr std::size_t FirstSquareLine = FirstLegendLine + QZMap::LegendCount;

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

// The square codes, separated by line breaks or commas; each must be a whole field's number.
class SquareCodes {
public:
    SquareCodes(const std::vector<std::string>& lines, std::size_t firstLine)
        : lines(lines), line(firstLine) {}

    bool next(std::int32_t& code)
    {
        while (fieldStart > lineText().size()) {
            if (++line >= lines.size())
                return false;
            fieldStart = 0;
        }
        std::size_t end = lineText().find(',', fieldStart);
        if (end == std::string_view::npos)
            end = lineText().size();
        const std::string_view field =
            withoutBlanks(lineText().substr(fieldStart, end - fieldStart));
        fieldStart = end + 1;
        const Numbers::LeadingNumber number = Numbers::readLeadingNumber(field);
        return number.whole && number.inRange && Rounding::toInt32(number.value, code);
    }

private:
    std::string_view lineText() const
    {
        return line < lines.size() ? std::string_view(lines[line]) : std::string_view();
    }

    const std::vector<std::string>& lines;
    std::size_t line;
    std::size_t fieldStart = 0;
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
    std::vector<std::string> lines;
    if (!TextFile::readLines(path, lines) || lines.size() < FirstSquareLine)
        return false;
    std::int32_t widthRead = 0;
    std::int32_t heightRead = 0;
    if (!readSize(lines[2], widthRead) || !readSize(lines[3], heightRead) || widthRead < 1
        || heightRead < 1 || std::int64_t(widthRead) * heightRead > MaxSquares)
        return false;
    QZMap loaded;
    loaded.Create(widthRead, heightRead);
    loaded.name = lines[0];
    loaded.background = lines[1];
    for (std::size_t i = 0; i < loaded.legend.size(); ++i)
        loaded.legend[i] = lines[FirstLegendLine + i];
    SquareCodes codes(lines, FirstSquareLine);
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

// Reading a sprite graphic's pair of files and drawing its frames. The files come from
// users' game folders, so every size in them is distrusted: drawing stays inside the
// picture whatever WIDTH, HEIGHT and FRAMES claim.
#include "runtime/QZGraphic.h"

#include "platform/GamePath.h"
#include "platform/Gdi.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/Rounding.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The fields after the first line: separated by commas or line breaks, blanks before a
// field skipped, a text written plain or in double quotes.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text(text) {}

    bool next(std::string& field)
    {
        while (position < text.size() && (text[position] == ' ' || text[position] == '\t'))
            ++position;
        if (position >= text.size())
            return false;
        std::size_t end;
        if (text[position] == '"') {
            const std::size_t close = text.find('"', position + 1);
            if (close == std::string_view::npos)
                return false;
            field = text.substr(position + 1, close - position - 1);
            end = text.find_first_of(",\r\n", close + 1);
        } else {
            end = text.find_first_of(",\r\n", position);
            std::string_view plain = text.substr(position, end - position);  // npos: to the end
            while (!plain.empty() && (plain.back() == ' ' || plain.back() == '\t'))
                plain.remove_suffix(1);
            field = plain;
        }
        position = skipSeparator(end);
        return true;
    }

private:
    std::size_t skipSeparator(std::size_t at) const
    {
        if (at == std::string_view::npos)
            return text.size();
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            return at + 2;
        return at + 1;
    }

    std::string_view text;
    std::size_t position = 0;
};

// The first line, and the text after its line break.
std::pair<std::string_view, std::string_view> splitFirstLine(std::string_view text)
{
    const std::size_t lineBreak = text.find_first_of("\r\n");
    if (lineBreak == std::string_view::npos)
        return {text, {}};
    const bool crlf = text.substr(lineBreak, 2) == "\r\n";
    return {text.substr(0, lineBreak), text.substr(lineBreak + (crlf ? 2 : 1))};
}

// A number field that holds no number, or one beyond 32 bits, makes the load fail.
bool readWholeNumber(FieldReader& fields, std::int32_t& value)
{
    std::string field;
    if (!fields.next(field))
        return false;
    const Numbers::LeadingNumber number = Numbers::readLeadingNumber(field);
    return number.whole && number.inRange && Rounding::toInt32(number.value, value);
}

bool kindFromText(const std::string& kindText, int& kind)
{
    static const std::array<std::pair<const char*, int>, 3> kinds = {{
        {"Animated", QZGraphic::Animated},
        {"Simple", QZGraphic::Simple},
        {"Rotating", QZGraphic::Rotating},
    }};
    for (const auto& [text, code] : kinds) {
        if (kindText == text) {
            kind = code;
            return true;
        }
    }
    return false;
}

// A ".spr" is a line and four fields: a larger file is far from any real one and is refused.
constexpr std::size_t MostSprBytes = 1024 * 1024;

// Negative frame numbers count back from the last frame.
std::int64_t frameIndex(int frameOrAngle, std::int32_t frameCount)
{
    const std::int64_t index = std::int64_t(frameOrAngle) % frameCount;
    return index < 0 ? index + frameCount : index;
}

// centre - size / 2.0 rounded half to even, as whole numbers: a frame rounds two per sprite.
// False when it does not fit an int; size is positive.
bool cornerOf(int centre, std::int32_t size, std::int32_t& corner)
{
    std::int64_t value = std::int64_t(centre) - size / 2;
    if (size % 2 != 0 && value % 2 != 0)  // value - 0.5 lies between value - 1 and value
        --value;
    if (value < INT32_MIN || value > INT32_MAX)
        return false;
    corner = std::int32_t(value);
    return true;
}

}  // namespace

bool QZGraphic::load(const std::string& path, const std::string& xfileName, QImage& surface)
{
    QString sprPath;
    std::string description;
    if (!GamePath::resolveGameFile(path + xfileName + ".spr", sprPath)
        || !TextFile::readAll(sprPath, MostSprBytes, description))
        return false;
    const auto [header, rest] = splitFirstLine(description);
    FieldReader fields(rest);
    std::string kindText;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t count = 0;
    int kind = 0;
    if (!fields.next(kindText) || !readWholeNumber(fields, width)
        || !readWholeNumber(fields, height) || !readWholeNumber(fields, count)
        || !kindFromText(kindText, kind))
        return false;
    QString spbPath;
    if (!GamePath::resolveGameFile(path + xfileName + ".spb", spbPath)
        || !Picture::load(spbPath, surface))
        return false;
    picture = &surface;
    frameCount = count;
    frameWidth = width;
    frameHeight = height;
    graphicName = xfileName;
    headerLine = std::string(header);
    graphicKind = kind;
    // The columns every frame's transfer takes (see blitAt), over all the frames' rows.
    runs = Gdi::MaskRuns(surface, 0, width, int(std::min<std::int64_t>(width, std::int64_t(surface.width()) - width)),
                         surface.height());
    return true;
}

void QZGraphic::Draw(QImage& Display, int x_center, int y_center, int frameOrAngle) const
{
    Gdi::MaskedBlit blit;
    if (blitAt(x_center, y_center, frameOrAngle, blit))
        Gdi::MaskBlts(Display, {blit});
}

bool QZGraphic::blitAt(int x_center, int y_center, int frameOrAngle, Gdi::MaskedBlit& blit) const
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    if (picture == nullptr || frameWidth <= 0 || frameHeight <= 0
        || !cornerOf(x_center, frameWidth, left) || !cornerOf(y_center, frameHeight, top))
        return false;
    // A FRAMES of 0 or less has only the first frame.
    const std::int64_t sourceTop = graphicKind == Animated && frameCount > 0
                                       ? frameIndex(frameOrAngle, frameCount) * frameHeight
                                       : 0;
    // Only the part of the frame whose image and mask both lie in the picture is drawn.
    const std::int64_t width =
        std::min<std::int64_t>(frameWidth, std::int64_t(picture->width()) - frameWidth);
    const std::int64_t height =
        std::min<std::int64_t>(frameHeight, picture->height() - sourceTop);
    if (width <= 0 || height <= 0)
        return false;
    blit = {picture, left, top, int(width), int(height), 0, frameWidth, int(sourceTop), &runs};
    return true;
}

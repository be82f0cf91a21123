// Windows-1252 conversion and case mapping with our own tables, so the result never
// depends on which codecs the system's ICU happens to carry.
#include "platform/Cp1252.h"

#include <array>

namespace Cp1252 {

namespace {

// 0x80-0x9F, where Windows-1252 differs from Latin-1; the five bytes Windows-1252 leaves undefined stand for the C1 control of
// the same number, so every byte survives a round trip through Unicode.
constexpr std::array<char16_t, 32> block80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t unicodeOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? block80[byte - 0x80] : char16_t(byte);
}

char byteOf(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return char(code);
    for (unsigned i = 0; i < block80.size(); ++i)
        if (block80[i] == code)
            return char(0x80 + i);
    return '?';
}

struct CaseTables {
    std::array<char, 256> lower{};
    std::array<char, 256> upper{};
};

// The Windows-1252 letter pairs. ß and µ have no capital here and stay as they are, so
// the mapping never changes a text's length (never "ß" into "SS").
constexpr CaseTables makeCaseTables()
{
    CaseTables t;
    for (int i = 0; i < 256; ++i)
        t.lower[i] = t.upper[i] = char(i);
    auto pair = [&t](int capital, int small) {
        t.lower[capital] = char(small);
        t.upper[small] = char(capital);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)  // × and ÷ sit where a pair of letters would
            pair(c, c + 0x20);
    pair(0x8A, 0x9A);  // Š š
    pair(0x8C, 0x9C);  // Œ œ
    pair(0x8E, 0x9E);  // Ž ž
    pair(0x9F, 0xFF);  // Ÿ ÿ
    return t;
}

constexpr CaseTables caseTables = makeCaseTables();

std::string mapBytes(std::string_view text, const std::array<char, 256>& table)
{
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = table[static_cast<unsigned char>(text[i])];
    return out;
}

}  // namespace

QString toUnicode(std::string_view bytes)
{
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(unicodeOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

// One pass: QString::replace of a two-character text moves the rest of the string again and
// again, so a text of a million line breaks took minutes.
QString toShownText(std::string_view bytes)
{
    QString shown(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = shown.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;  // the LF that follows stands for the pair
        *out++ = QChar(unicodeOf(static_cast<unsigned char>(bytes[i])));
    }
    shown.truncate(out - shown.constData());
    return shown;
}

std::string fromUnicode(const QString& text)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSurrogate()) {
            // A character beyond the BMP is one '?', not two.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            bytes += '?';
            continue;
        }
        bytes += byteOf(c.unicode());
    }
    return bytes;
}

bool holds(QChar c)
{
    return !c.isSurrogate() && (c == QLatin1Char('?') || byteOf(c.unicode()) != '?');
}

std::string toUtf8(std::string_view bytes)
{
    return toUnicode(bytes).toStdString();
}

char toLower(char c)
{
    return caseTables.lower[static_cast<unsigned char>(c)];
}

char toUpper(char c)
{
    return caseTables.upper[static_cast<unsigned char>(c)];
}

std::string toLower(std::string_view text)
{
    return mapBytes(text, caseTables.lower);
}

std::string toUpper(std::string_view text)
{
    return mapBytes(text, caseTables.upper);
}

}  // namespace Cp1252

#include "editor/ViewText.h"

#include "platform/Cp1252.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ViewText {

std::string toModel(const QString& shown)
{
    std::string text = Cp1252::fromUnicode(shown);
    std::string withPairs;
    withPairs.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            withPairs += '\r';
        withPairs += c;
    }
    return withPairs;
}

QString fromRawText(QString raw)
{
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

QString fromModel(const std::string& text)
{
    return Cp1252::toShownText(text);
}

int modelPosition(const QString& shown, int shownPosition)
{
    return static_cast<int>(toModel(shown.left(shownPosition)).size());
}

int shownPosition(const std::string& text, int modelPosition)
{
    const std::string before = text.substr(0, std::size_t(modelPosition));
    int position = static_cast<int>(fromModel(before).size());
    if (!before.empty() && before.back() == '\r' && text.compare(before.size(), 1, "\n") == 0)
        --position;  // between CR and LF: before the line break
    return position;
}

int modelPosition(const QTextDocument& shown, int shownPosition)
{
    const int position = std::clamp(shownPosition, 0, shown.characterCount() - 1);
    return position + shown.findBlock(position).blockNumber();
}

TextChange modelChange(QTextDocument& shown, const std::string& text, int position, int removed, int added)
{
    TextChange change;
    change.position = modelPosition(shown, position);
    std::size_t end = std::size_t(change.position);
    for (int i = 0; i < removed && end < text.size(); ++i)
        end += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    change.removed = static_cast<int>(end) - change.position;
    QTextCursor part(&shown);
    part.setPosition(position);
    part.setPosition(position + added, QTextCursor::KeepAnchor);
    change.added = toModel(fromRawText(part.selectedText()));
    return change;
}

QString acceptable(const QString& typed)
{
    return Cp1252::toUnicode(Cp1252::fromUnicode(typed));
}

}  // namespace ViewText

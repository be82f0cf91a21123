/*
 * Converts text and positions between the document and the model, where a line break takes one
 * character more. showChange carries a model edit to the document, modelChange a document edit to
 * the model. Each works with one side already changed and the other not yet, so it has to run
 * between the two updates.
 */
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

int modelPosition(const QTextDocument& shown, int shownPosition)
{
    // characterCount includes the separator after the last block, so the last caret position is
    // one less.
    const int position = std::clamp(shownPosition, 0, shown.characterCount() - 1);
    return position + shown.findBlock(position).blockNumber();
}

int shownPosition(const QTextDocument& shown, int modelPosition)
{
    // the last block whose start lies at or before modelPosition
    int first = 0;
    int last = shown.blockCount() - 1;
    while (first < last) {
        // Rounded up, so that first = middle moves on even with two blocks left.
        const int middle = (first + last + 1) / 2;
        if (shown.findBlockByNumber(middle).position() + middle <= modelPosition)
            first = middle;
        else
            last = middle - 1;
    }
    const QTextBlock block = shown.findBlockByNumber(first);
    // The blocks of "ab\r\ncd" start at 0 and 4 in the model. Position 5 is column 1 of the
    // second, shown at 4; position 3 is column 3 of the first, cut to 2.
    const int column = std::max(0, modelPosition - block.position() - first);
    return block.position() + std::min(column, block.length() - 1);  // between CR and LF: before the break
}

void showChange(QTextDocument& shown, const SplitText& text, const TextChange& change)
{
    // Widened so that no CR LF pair is cut, on either side.
    int start = change.position;
    int removedEnd = change.position + change.removed;
    std::size_t addedEnd = std::size_t(change.position) + change.added.size();
    if (start > 0 && text[std::size_t(start) - 1] == '\r')
        --start;
    // After addedEnd the new text matches the old after removedEnd, so both ends take in the same
    // line feed.
    if (addedEnd < text.size() && text[addedEnd] == '\n') {
        ++addedEnd;
        ++removedEnd;
    }
    QTextCursor span(&shown);
    span.setPosition(shownPosition(shown, start));
    span.setPosition(shownPosition(shown, removedEnd), QTextCursor::KeepAnchor);
    span.insertText(fromModel(text.substr(std::size_t(start), addedEnd - std::size_t(start))));
}

TextChange modelChange(QTextDocument& shown, const SplitText& text, int position, int removed, int added)
{
    TextChange change;
    // The document has changed already, but not before position, so the result holds for the old
    // text too.
    change.position = modelPosition(shown, position);
    std::size_t end = std::size_t(change.position);
    // Removing 2 shown characters at 1 from "ab\r\ncd" moves end from 1 to 2 to 4, which is 3
    // model characters.
    for (int i = 0; i < removed && end < text.size(); ++i)
        end += text.startsWith(end, "\r\n") ? 2 : 1;
    change.removed = static_cast<int>(end) - change.position;
    QTextCursor part(&shown);
    part.setPosition(position);
    part.setPosition(position + added, QTextCursor::KeepAnchor);
    // selectedText marks block ends with paragraph separators, which toModel alone would not turn
    // into pairs.
    change.added = toModel(fromRawText(part.selectedText()));
    return change;
}

QString acceptable(const QString& typed)
{
    return Cp1252::toUnicode(Cp1252::fromUnicode(typed));
}

}  // namespace ViewText

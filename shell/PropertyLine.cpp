// The title and author boxes' filter: Windows-1252 characters on one line.
#include "shell/PropertyLine.h"

#include "platform/Cp1252.h"
#include "platform/Dialogs.h"

namespace {

// text without line breaks and without what Windows-1252 cannot hold; refused tells
// whether any of the latter was there.
QString oneLine(const QString& text, bool& refused)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;  // one character beyond the BMP, refused whole
            refused = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            continue;
        } else if (Cp1252::holds(c)) {
            kept += c;
        } else {
            refused = true;
        }
    }
    return kept;
}

}  // namespace

QValidator::State PropertyLine::validate(QString& input, int& pos) const
{
    bool refused = false;
    const QString kept = oneLine(input, refused);
    if (kept.size() == input.size())
        return Acceptable;
    bool ignored = false;
    pos = int(oneLine(input.left(pos), ignored).size());
    input = kept;
    if (refused)
        dialogs().beep();
    return Acceptable;
}

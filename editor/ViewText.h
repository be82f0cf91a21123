// The text box shows the editor's text in Qt's terms: Unicode, one "\n" per line break.
// These map between that and the model's Windows-1252 text with CR LF pairs.
#pragma once

#include "editor/GapText.h"
#include "editor/TextChange.h"

#include <QString>
#include <string>

class QTextDocument;

namespace ViewText {

std::string toModel(const QString& shown);
// A text box's raw text (QTextDocument::toRawText) as shown text: its paragraph and line
// separators become "\n". Unlike toPlainText it keeps a non-breaking space (0xA0) as it is.
QString fromRawText(QString raw);
QString fromModel(const std::string& text);

// Caret positions: a CR LF pair is two model characters but one shown character.
int modelPosition(const QString& shown, int shownPosition);

// The same in the text box's document, at the cost of a lookup: every block before a
// position ends in one line break, a CR LF pair in the model's text.
int modelPosition(const QTextDocument& shown, int shownPosition);
// The other way: where a model position is in the document, the text being the one it shows.
int shownPosition(const QTextDocument& shown, int modelPosition);
// The model's text (as it is now) took change; the document, still showing the text as it
// was, takes the same change in its span only.
void showChange(QTextDocument& shown, const SplitText& text, const TextChange& change);
// The document's contentsChange (at position, removed characters replaced by added ones)
// as a change of the model's text, which is as it was before.
TextChange modelChange(QTextDocument& shown, const SplitText& text, int position, int removed, int added);

// What may enter the text: every character Windows-1252 cannot hold becomes "?".
QString acceptable(const QString& typed);

}  // namespace ViewText

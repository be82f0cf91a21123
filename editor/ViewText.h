// The text box shows the editor's text in Qt's terms: Unicode, one "\n" per line break.
// These map between that and the model's Windows-1252 text with CR LF pairs.
#pragma once

#include <QString>
#include <string>

namespace ViewText {

std::string toModel(const QString& shown);
// A text box's raw text (QTextDocument::toRawText) as shown text: its paragraph and line
// separators become "\n". Unlike toPlainText it keeps a non-breaking space (0xA0) as it is.
QString fromRawText(QString raw);
QString fromModel(const std::string& text);

// Caret positions: a CR LF pair is two model characters but one shown character.
int modelPosition(const QString& shown, int shownPosition);
int shownPosition(const std::string& text, int modelPosition);

// What may enter the text: every character Windows-1252 cannot hold becomes "?".
QString acceptable(const QString& typed);

}  // namespace ViewText

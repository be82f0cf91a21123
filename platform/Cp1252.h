// Windows-1252, the character set of every text Quazel keeps: scripts, messages and
// files hold it byte for byte in std::string; Unicode appears only at the edges.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace Cp1252 {

QString toUnicode(std::string_view bytes);
// As a window shows a text: Unicode, each CR LF one line break.
QString toShownText(std::string_view bytes);
// Characters Windows-1252 cannot hold become '?'.
std::string fromUnicode(const QString& text);
// Whether Windows-1252 holds c; a surrogate, half of a character beyond the BMP, never.
bool holds(QChar c);
std::string toUtf8(std::string_view bytes);

// One character into one character of Windows-1252, or left as it is.
char toLower(char c);
char toUpper(char c);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

}  // namespace Cp1252

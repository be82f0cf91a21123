// What the parser's test window does, without the window: a script file read into a
// growing line array, parsed apart from any run, and the caret's place for "Gotoline".
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class SourceLines;

namespace ParserTest {

// The file's lines into lines 1, 2, ... of an array of 1000 that doubles when full, and
// text = every line followed by CR LF. False when the file cannot be read or is larger than
// a script file may be (ScriptFileLimits); then neither lines nor text has changed.
bool readScriptFile(const QString& path, SourceLines& lines, std::string& text);

// Cleans and parses the lines with a fresh program tree, as a run would, but stops no run
// and moves no editor: the first parse error's text goes to showError, and nowhere else.
bool parseLines(SourceLines& lines, const std::function<void(const std::string&)>& showError);

// The answer to "line number" when it is a whole number; beyond the 32-bit range it is
// held at the range's end. Anything else, Cancel's "" too, is no answer.
std::optional<int> lineNumber(std::string_view answer);

// Where line n of text starts, lines ending in "\n": the start for n of 1 or less, the end
// of the text when it has no line n.
int lineStart(QStringView text, int n);

}  // namespace ParserTest

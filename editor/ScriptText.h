// The one place that turns a script file into the text the editor holds and Play parses;
// the editor's load and the headless runner both read scripts through it.
#pragma once

#include <QString>
#include <string>

// The file's lines, each followed by CR LF, bytes kept as Windows-1252, then tidied as the
// editor loads it: control characters stripped (a TAB becomes a blank) and every line after
// the first re-indented. A CR LF, a lone CR and a lone LF each end a line, so files saved on
// any system read alike. False, with text untouched, when the file cannot be read or is
// larger than a script file may be (ScriptFileLimits).
bool loadScriptText(const QString& path, std::string& text);

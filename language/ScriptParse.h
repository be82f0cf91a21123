// Script text to program tree, as a run parses it: split at CR LF, cleaned, parsed and
// dumped. The first parse error has been reported when it returns false.
#pragma once

#include <string_view>

class QZLProgramExp;
class SourceLines;

bool parseScript(std::string_view code, SourceLines& lines, QZLProgramExp& program);

// The same on lines already numbered: cleaned, parsed and dumped.
bool parseLines(SourceLines& lines, QZLProgramExp& program);

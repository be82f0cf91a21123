#include "language/ScriptParse.h"

#include "language/QZLProgramExp.h"
#include "language/QZParse.h"
#include "language/SourceLines.h"

bool parseScript(std::string_view code, SourceLines& lines, QZLProgramExp& program)
{
    lines = SourceLines::fromText(code);
    return parseLines(lines, program);
}

bool parseLines(SourceLines& lines, QZLProgramExp& program)
{
    QZParse::cleanLines(lines);
    if (!program.Parse(lines, 1))
        return false;
    program.Display(0);
    return true;
}

#include "language/ScriptParse.h"

#include "language/QZLProgramExp.h"
#include "language/QZParse.h"
#include "language/SourceLines.h"

namespace {

bool parseCleanLines(const SourceLines& lines, QZLProgramExp& program)
{
    if (!program.Parse(lines, 1))
        return false;
    program.Display(0);
    return true;
}

}  // namespace

bool parseScript(std::string_view code, SourceLines& lines, QZLProgramExp& program)
{
    lines = SourceLines::fromText(code, QZParse::cleanLine);
    return parseCleanLines(lines, program);
}

bool parseLines(SourceLines& lines, QZLProgramExp& program)
{
    QZParse::cleanLines(lines);
    return parseCleanLines(lines, program);
}

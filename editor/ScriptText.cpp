#include "editor/ScriptText.h"

#include "editor/Indentation.h"
#include "platform/TextFile.h"

#include <vector>

bool loadScriptText(const QString& path, std::string& text)
{
    std::vector<std::string> lines;
    if (!TextFile::readLines(path, lines))
        return false;
    text = TextFile::joinLines(lines);
    AutoIndentAll(text);
    return true;
}

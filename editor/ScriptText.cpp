/*
 * Reads the file within its size limit, and re-indents the text in place only once that succeeded.
 */
#include "editor/ScriptText.h"

#include "editor/Indentation.h"
#include "language/ScriptFileLimits.h"
#include "platform/TextFile.h"

bool loadScriptText(const QString& path, std::string& text)
{
    if (!TextFile::readText(path, ScriptFileLimits, text))
        return false;
    AutoIndentAll(text);
    return true;
}

// The script file as the editor and qzrun load it: every line of the file comes back, trimmed
// or with its own indentation, and the indentation added stays bounded however deep the
// nesting (depth 1000 on a line, the text at most four times its size).
#pragma once

#include "editor/Indentation.h"
#include "editor/ScriptText.h"
#include "fuzz/targets/FuzzFolder.h"
#include "fuzz/targets/TextFileTargets.h"
#include "language/SourceLines.h"

#include <string>
#include <string_view>

namespace ScriptLoadTarget {

inline std::string_view withoutLeadingSpaces(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

constexpr std::size_t MostAddedSpaces = 2000;  // depth 1000

inline bool run(std::string_view bytes, std::string& problem)
{
    const QString path = FuzzFolder::get().inputFile("code.txt");
    if (!TextFileTargets::writeInput(path, bytes, problem))
        return false;
    std::string text;
    const bool loaded = loadScriptText(path, text);
    if (loaded != TextFileTargets::withinScriptLimits(bytes)) {
        problem = loaded ? "a script past the limits was loaded" : "a written script could not be loaded";
        return false;
    }
    if (!loaded)
        return true;
    std::string file = TextFileTargets::withCrLfBreaks(bytes);
    StripControlChars(file);
    if (text.size() > 4 * file.size()) {
        problem = "the loaded text is more than four times the file's size";
        return false;
    }
    const SourceLines fileLines = SourceLines::fromText(file);
    const SourceLines loadedLines = SourceLines::fromText(text);
    if (fileLines.upperBound() != loadedLines.upperBound()) {
        problem = "the loaded text has another number of lines than the file";
        return false;
    }
    for (int i = 1; i <= fileLines.upperBound(); ++i) {
        const std::string_view was = fileLines(i);
        const std::string_view is = loadedLines(i);
        const bool kept = is == was;
        const std::string_view wasText = withoutLeadingSpaces(was);
        const std::string_view isText = withoutLeadingSpaces(is);
        const bool reindented = wasText.substr(0, isText.size()) == isText
                                && wasText.find_first_not_of(' ', isText.size()) == std::string_view::npos
                                && is.size() - isText.size() <= MostAddedSpaces;
        if (!kept && !reindented) {
            problem = "line " + std::to_string(i) + " was changed or indented too deep by the load";
            return false;
        }
    }
    return true;
}

}  // namespace ScriptLoadTarget

// The script file as the editor and qzrun load it: every line of the file comes back, trimmed
// or with its own indentation, and the indentation added stays bounded however deep the
// nesting (depth 1000 on a line, the text at most four times its size).
#pragma once

#include "editor/ScriptText.h"
#include "fuzz/targets/FuzzFolder.h"
#include "fuzz/targets/TextFileTargets.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ScriptLoadTarget {

inline std::vector<std::string> crLfLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.emplace_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? text.size() : end + 2;
    }
    return lines;
}

inline std::string_view withoutLeadingSpaces(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

inline std::string stripped(std::string text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::erase_if(text, [](char c) { return c == '\0' || c == '\b' || c == '\x1b'; });
    return text;
}

constexpr std::size_t MostAddedSpaces = 2000;  // depth 1000

inline bool run(std::string_view bytes, std::string& problem)
{
    const QString path = FuzzFolder::get().inputFile("code.txt");
    if (!TextFileTargets::writeInput(path, bytes, problem))
        return false;
    std::string text;
    if (!loadScriptText(path, text)) {
        problem = "a written script could not be loaded";
        return false;
    }
    const std::string file = stripped(TextFileTargets::withCrLfBreaks(bytes));
    if (text.size() > 4 * file.size()) {
        problem = "the loaded text is more than four times the file's size";
        return false;
    }
    const std::vector<std::string> fileLines = crLfLines(file);
    const std::vector<std::string> loadedLines = crLfLines(text);
    if (fileLines.size() != loadedLines.size()) {
        problem = "the loaded text has another number of lines than the file";
        return false;
    }
    for (std::size_t i = 0; i < fileLines.size(); ++i) {
        const std::string_view was = fileLines[i];
        const std::string_view is = loadedLines[i];
        const bool kept = is == was;
        const std::string_view wasText = withoutLeadingSpaces(was);
        const std::string_view isText = withoutLeadingSpaces(is);
        const bool reindented = wasText.substr(0, isText.size()) == isText
                                && wasText.find_first_not_of(' ', isText.size()) == std::string_view::npos
                                && is.size() - isText.size() <= MostAddedSpaces;
        if (!kept && !reindented) {
            problem = "line " + std::to_string(i + 1) + " was changed or indented too deep by the load";
            return false;
        }
    }
    return true;
}

}  // namespace ScriptLoadTarget

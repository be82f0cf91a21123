// The text file targets: the bytes are a file read by the Windows-1252 line reader within a
// script file's limits, or a game's "prop.qzd". Both are checked against the line rule
// itself: CR LF, a lone CR and a lone LF each end a line.
#pragma once

#include "fuzz/targets/FuzzFolder.h"
#include "language/ScriptFileLimits.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "runtime/GameInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace TextFileTargets {

// The text with every line break written as CR LF, and one added after a last line
// that has none: what the lines must join to.
inline std::string withCrLfBreaks(std::string_view bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text += bytes[i];
        }
    }
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n')
        text += "\r\n";
    return text;
}

// Line n (from 0) of the text by the same rule, empty past the end.
inline std::string lineOf(std::string_view bytes, std::size_t n)
{
    const std::string text = withCrLfBreaks(bytes);
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        start = text.find("\r\n", start);
        if (start == std::string::npos)
            return {};
        start += 2;
    }
    const std::size_t end = text.find("\r\n", start);
    return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The number of lines by the same rule.
inline std::size_t lineCount(std::string_view bytes)
{
    const std::string text = withCrLfBreaks(bytes);
    std::size_t count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++count;
    return count;
}

// A script file is read when it is within the limits, and refused whole when it is not.
inline bool withinScriptLimits(std::string_view bytes)
{
    return bytes.size() <= ScriptFileLimits.mostBytes && lineCount(bytes) <= ScriptFileLimits.mostLines;
}

inline bool writeInput(const QString& path, std::string_view bytes, std::string& problem)
{
    if (FuzzFolder::writeFile(path, bytes))
        return true;
    problem = "cannot write the input file";
    return false;
}

inline bool runLines(std::string_view bytes, std::string& problem)
{
    const QString path = FuzzFolder::get().inputFile("lines.txt");
    if (!writeInput(path, bytes, problem))
        return false;
    std::vector<std::string> lines;
    std::string text;
    const bool read = TextFile::readLines(path, ScriptFileLimits, lines);
    if (read != TextFile::readText(path, ScriptFileLimits, text) || read != withinScriptLimits(bytes)) {
        problem = read ? "a file past the limits was read" : "a written file within the limits could not be read";
        return false;
    }
    if (!read)
        return true;
    if (TextFile::joinLines(lines) != withCrLfBreaks(bytes) || text != withCrLfBreaks(bytes)) {
        problem = "the lines read do not join to the file's text";
        return false;
    }
    for (const std::string& line : lines) {
        if (Cp1252::fromUnicode(Cp1252::toUnicode(line)) != line
            || Cp1252::toLower(line).size() != line.size()
            || Cp1252::toUpper(line).size() != line.size()) {
            problem = "a line changed on its way through Unicode or its length in case mapping";
            return false;
        }
    }
    return true;
}

inline bool runProperties(std::string_view bytes, std::string& problem)
{
    const QString path = FuzzFolder::get().inputFile("prop.qzd");
    if (!writeInput(path, bytes, problem))
        return false;
    GameInfo game{"old author", "old title", "input\\"};
    readGameProperties(path, game);
    std::string author = lineOf(bytes, 0);
    std::string title = lineOf(bytes, 1);
    if (author.size() > MostPropertiesLineBytes || title.size() > MostPropertiesLineBytes)
        author = title = "";
    if (game.authorName != author || game.gameTitle != title || game.folderName != "input\\") {
        problem = "the author and title are not the file's first two lines";
        return false;
    }
    return true;
}

}  // namespace TextFileTargets

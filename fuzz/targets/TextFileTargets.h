// The text file targets: the bytes are a file read by the Windows-1252 line reader, or a
// game's "prop.qzd". Both are checked against the line rule itself: CR LF, a lone CR and a
// lone LF each end a line.
#pragma once

#include "fuzz/targets/FuzzFolder.h"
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
    if (!TextFile::readLines(path, lines)) {
        problem = "a written file could not be read";
        return false;
    }
    if (TextFile::joinLines(lines) != withCrLfBreaks(bytes)) {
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
    if (game.authorName != lineOf(bytes, 0) || game.gameTitle != lineOf(bytes, 1)
        || game.folderName != "input\\") {
        problem = "the author and title are not the file's first two lines";
        return false;
    }
    return true;
}

}  // namespace TextFileTargets

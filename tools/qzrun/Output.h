// What qzrun gives back: its exit codes, and Windows-1252 texts printed as UTF-8 lines,
// each ending in a line feed.
#pragma once

#include "platform/Cp1252.h"

#include <cstdio>
#include <string>
#include <string_view>

constexpr int ExitOk = 0;
constexpr int ExitGameError = 1;  // a parse error, or a run-time error
constexpr int ExitUsage = 2;

inline void printUtf8(std::string_view text)
{
    const std::string utf8 = Cp1252::toUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);  // a script may hold NUL bytes
}

// One line as it is, an empty one too.
inline void printLine(std::string_view line)
{
    printUtf8(std::string(line) + '\n');
}

// A text with CR LF breaks (a message, a parse-error text): each CR LF becomes a line feed.
inline void printLines(std::string_view text)
{
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    if (lines.empty() || lines.back() != '\n')
        lines += '\n';
    printUtf8(lines);
}

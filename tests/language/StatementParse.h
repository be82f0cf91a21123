// Parses one statement node from cleaned script lines, as a statement list would, and
// keeps what it reported.
#pragma once

#include "fakes/RecordingDialogs.h"
#include "fakes/RecordingRunHooks.h"

#include "language/QZParse.h"
#include "language/SourceLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class StatementParse {
public:
    RecordingRunHooks hooks;
    RecordingDialogs dialogs;  // an unclosed quote beeps
    SourceLines lines;
    int curIndex = 0;
    bool ok = false;

    // Cleans the lines and parses node from line start.
    template <class Node>
    bool parse(Node& node, std::vector<std::string> script, int start = 1)
    {
        lines = SourceLines(std::move(script));
        QZParse::cleanLines(lines);
        curIndex = start;
        ok = node.Parse(lines, curIndex);
        return ok;
    }

    // The whole text of the one parse error; "" when there is none.
    std::string errorText() const
    {
        return hooks.parseErrors.empty() ? std::string() : hooks.parseErrors.front().text;
    }

    // The parse failed with exactly one error, message at line, in the one-line form.
    void expectError(const std::string& message, int line) const
    {
        EXPECT_FALSE(ok);
        ASSERT_EQ(hooks.parseErrors.size(), 1u);
        const std::string text = errorText();
        EXPECT_EQ(text.substr(0, text.find("\r\n")), message);
        EXPECT_EQ(hooks.parseErrors.front().line, line);
        const std::string lineForm = "\r\n\r\n(line " + std::to_string(line) + ")";
        EXPECT_TRUE(text.ends_with(lineForm)) << text;
    }

    void expectParsed(int nextIndex) const
    {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(hooks.parseErrors.empty()) << errorText();
        EXPECT_EQ(curIndex, nextIndex);
    }
};

// The full parse-error text for message at a cleaned line.
inline std::string oneLineErrorText(const std::string& message, const std::string& line, int n)
{
    return message + "\r\n\r\n   " + line + "\r\n\r\n(line " + std::to_string(n) + ")";
}

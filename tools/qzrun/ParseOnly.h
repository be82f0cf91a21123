// qzrun without steps: the script is parsed as Play parses it, and nothing runs.
#pragma once

#include "language/QZLProgramExp.h"
#include "language/QZLRunHooks.h"
#include "language/ScriptParse.h"
#include "language/SourceLines.h"
#include "tools/qzrun/Output.h"

#include <cstdio>
#include <string>
#include <string_view>

// Keeps the parse-error text that the parse-error window would show.
class ParseErrorCapture : public QZLRunHooks {
public:
    std::string errorText;

    ParseErrorCapture() { setRunHooks(this); }
    ~ParseErrorCapture() override { setRunHooks(nullptr); }

    void ReportError(const std::string& message, int linenum) override
    {
        std::fprintf(stderr, "qzrun: run-time error at line %d: %s\n", linenum,
                     Cp1252::toUtf8(message).c_str());
    }
    void parseError(const std::string& text, int) override { errorText = text; }
};

inline int parseGame(std::string_view code)
{
    ParseErrorCapture capture;
    SourceLines lines;
    QZLProgramExp program;
    if (parseScript(code, lines, program)) {
        printLines("parse ok");
        return ExitOk;
    }
    printLines("parse error");
    printLines(capture.errorText);
    return ExitGameError;
}

// Parses a script given as lines, as a run would, and returns its first parse error.
#pragma once

#include "RecordingRunHooks.h"

#include "language/QZLProgramExp.h"
#include "language/ScriptParse.h"
#include "language/SourceLines.h"

#include <string>
#include <vector>

struct ParseOutcome {
    bool ok = false;
    std::string message;  // the error text up to its first line break
    std::string text;     // the whole parse-error text
    int line = 0;
    int reports = 0;      // how many parse errors were handed over (one at most)
    QZLProgramExp program;
};

// Lines joined by CR LF, as the editor hands a script to a run.
inline std::string scriptText(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

inline ParseOutcome parseScriptLines(const std::vector<std::string>& scriptLines)
{
    const std::string code = scriptText(scriptLines);
    RecordingRunHooks hooks;
    ParseOutcome outcome;
    SourceLines lines;
    outcome.ok = parseScript(code, lines, outcome.program);
    outcome.reports = static_cast<int>(hooks.parseErrors.size());
    if (!hooks.parseErrors.empty()) {
        outcome.text = hooks.parseErrors.front().text;
        outcome.line = hooks.parseErrors.front().line;
        outcome.message = outcome.text.substr(0, outcome.text.find("\r\n"));
    }
    return outcome;
}

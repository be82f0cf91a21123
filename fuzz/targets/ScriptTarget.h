// The script target: the bytes become a script, which is parsed and, when it parses, played
// for up to 200 steps with every trace option on and Step pressed whenever the run waits.
// Every line an error or the trace names must be one of the script's lines, and the event
// queue must never hold more than its 1001 events.
#pragma once

#include "fuzz/targets/FuzzFolder.h"
#include "language/SourceLines.h"
#include "platform/Random.h"
#include "runtime/GameInfo.h"
#include "runtime/HeadlessSeams.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace ScriptTarget {

constexpr int Steps = 200;
constexpr std::uint32_t Seed = 1;

// A LF alone ends a line as CR LF does, so that one byte makes a line; a vertical tab
// stands for a lone LF, and a CR stays as it is (lone, or the start of a CR LF).
inline std::string scriptFromBytes(std::string_view bytes)
{
    std::string code;
    code.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            code += "\r\n";
        else if (c == '\v')
            code += '\n';
        else
            code += c;
    }
    return code;
}

// All three trace options on; the lines are thrown away once their number is checked.
// Every call looks at the queue.
class CheckingTraceSink : public TraceSink {
public:
    int mostEvents = 0;
    std::string lineOutsideScript;  // the first traced line whose number names no script line

    explicit CheckingTraceSink(int lineCount) : lineCount_(lineCount)
    {
        frames = events = lines = true;
    }

    // A traced statement's line starts with its number; every other line with a blank.
    void addHistoryLine(const std::string& line) override
    {
        lookAtQueue();
        int number = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
        if (end != line.data() && (error != std::errc() || number < 1 || number > lineCount_)
            && lineOutsideScript.empty())
            lineOutsideScript = line;
    }
    void showState(const std::string&, const std::string&) override { lookAtQueue(); }
    // Comes just before the single-step wait: the press is delivered by the wait's own
    // event loop, which then returns at once instead of waiting for more events.
    void setVariables(const std::vector<std::string>&) override
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                QZInterpreter::StepInterpreter();
                QAbstractEventDispatcher::instance()->interrupt();
            },
            Qt::QueuedConnection);
    }
    void lookAtQueue()
    {
        mostEvents = std::max(mostEvents, QZInterpreter::GlobalContext().getEventCount());
    }

private:
    int lineCount_;
};

// The seams, the dialogs, the program directory and the current game while it lives.
class FuzzRunScope {
public:
    CheckingTraceSink trace;
    RunCapture capture{trace, true};  // the map overlay drawn on every frame too

    explicit FuzzRunScope(int lineCount) : trace(lineCount), previousGame_(QZ::CurrentGame)
    {
        QZ::CurrentGame = GameInfo{};
        QZ::CurrentGame.folderName = "fuzz\\";
        readGameProperties(FuzzFolder::get().gameFile("fuzz", "prop.qzd"), QZ::CurrentGame);
    }
    // Resume, then Stop, as a user would: a run left in single-step mode stops at once.
    ~FuzzRunScope()
    {
        if (QZInterpreter::GlobalContext().InterpreterRunning()) {
            QZInterpreter::ResumeInterpreter();
            QZInterpreter::StopProgram();
        }
        QZ::CurrentGame = previousGame_;
    }
    FuzzRunScope(const FuzzRunScope&) = delete;
    FuzzRunScope& operator=(const FuzzRunScope&) = delete;

private:
    FuzzProgramDirectory programDirectory_;
    GameInfo previousGame_;
};

// The number that text ends in, after prefix: "(line 7)" read with "(line " gives 7.
inline bool trailingNumber(std::string_view text, std::string_view prefix, std::string_view suffix,
                           int& number)
{
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    text.remove_suffix(suffix.size());
    const std::size_t start = text.rfind(prefix);
    if (start == std::string_view::npos)
        return false;
    const std::string_view digits = text.substr(start + prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

class LineChecker {
public:
    explicit LineChecker(int lineCount, std::string& problem)
        : lineCount_(lineCount), problem_(problem) {}

    bool check(int line, const std::string& where)
    {
        if (line >= 1 && line <= lineCount_)
            return true;
        problem_ = where + " names line " + std::to_string(line) + " of a script of "
                   + std::to_string(lineCount_) + " lines";
        return false;
    }

    // A message box ends in "(line N)".
    bool checkMessage(const std::string& message)
    {
        int line = 0;
        if (!trailingNumber(message, "(line ", ")", line)) {
            problem_ = "a message box without its line: " + message;
            return false;
        }
        return check(line, "a message box");
    }

    // A parse error ends in "(line N)" or "(lines A...B)".
    bool checkParseError(const std::string& text)
    {
        int line = 0;
        if (trailingNumber(text, "(line ", ")", line))
            return check(line, "a parse error");
        const std::size_t dots = text.rfind("...");
        int first = 0;
        int last = 0;
        if (dots == std::string::npos
            || !trailingNumber(std::string_view(text).substr(0, dots), "(lines ", "", first)
            || !trailingNumber(text, "...", ")", last)) {
            problem_ = "a parse error without its line: " + text;
            return false;
        }
        return check(first, "a parse error") && check(last, "a parse error's end");
    }

private:
    int lineCount_;
    std::string& problem_;
};

inline bool queueWithinCapacity(int mostEvents, std::string& problem)
{
    if (mostEvents <= QZContext::EventCapacity)
        return true;
    problem = "the event queue held " + std::to_string(mostEvents) + " events";
    return false;
}

// Needs a QCoreApplication: the single-step wait is a nested event loop.
inline bool run(std::string_view bytes, std::string& problem)
{
    const std::string code = scriptFromBytes(bytes);
    const int lineCount = SourceLines::fromText(code).upperBound();
    LineChecker lines(lineCount, problem);
    FuzzRunScope scope(lineCount);
    QZContext& ctx = QZInterpreter::GlobalContext();
    Random::seed(Seed);
    QZInterpreter::RunProgram(code, 1);
    for (int step = 1; step <= Steps && ctx.InterpreterRunning(); ++step) {
        QZInterpreter::GameTimer_Timer();
        scope.trace.lookAtQueue();
    }
    if (!queueWithinCapacity(scope.trace.mostEvents, problem))
        return false;
    if (!scope.trace.lineOutsideScript.empty()) {
        problem = "the trace names a line outside the script: " + scope.trace.lineOutsideScript;
        return false;
    }
    for (const std::string& text : scope.capture.parseErrors())
        if (!lines.checkParseError(text))
            return false;
    for (const std::string& message : scope.capture.messages())
        if (!lines.checkMessage(message))
            return false;
    const bool reported = !scope.capture.parseErrors().empty() || !scope.capture.messages().empty();
    return !reported || lines.check(runState().lastErrorLine, "lastErrorLine");
}

}  // namespace ScriptTarget

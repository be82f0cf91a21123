// qzrun: the headless runner for developers, benchmarks, fuzzers and acceptance checks. It
// reads a game folder's script as the editor loads it and parses it as Play does.
#include "editor/ScriptText.h"
#include "language/QZLProgramExp.h"
#include "language/QZLRunHooks.h"
#include "language/ScriptParse.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr int ExitParsed = 0;
constexpr int ExitParseError = 1;
constexpr int ExitUsage = 2;

struct RunSettings {
    QString gameFolder;
};

// One row per option; the usage line and the argument reader both come from this table.
struct Option {
    std::string_view name;       // as typed, "--steps"
    std::string_view valueName;  // the value's name in the usage line; empty for a switch
    bool (*apply)(RunSettings& settings, std::string_view value);  // false: value refused
};

constexpr std::array<Option, 0> options{};

std::string usageLine()
{
    std::string usage = "usage: qzrun";
    for (const Option& option : options) {
        usage += " [";
        usage += option.name;
        if (!option.valueName.empty())
            usage += " " + std::string(option.valueName);
        usage += "]";
    }
    return usage + " GAME_FOLDER";
}

int usageError(const std::string& problem)
{
    std::fprintf(stderr, "qzrun: %s\n%s\n", problem.c_str(), usageLine().c_str());
    return ExitUsage;
}

const Option* findOption(std::string_view name)
{
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const Option& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// False with the problem to show when the arguments are not one game folder and known options.
bool readArguments(int argc, char* argv[], RunSettings& settings, std::string& problem)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() > 1 && argument.front() == '-') {
            const Option* option = findOption(argument);
            if (!option) {
                problem = "unknown option " + std::string(argument);
                return false;
            }
            std::string_view value;
            if (!option->valueName.empty()) {
                if (++i == argc) {
                    problem = std::string(argument) + " needs " + std::string(option->valueName);
                    return false;
                }
                value = argv[i];
            }
            if (!option->apply(settings, value)) {
                problem = "bad value for " + std::string(argument) + ": " + std::string(value);
                return false;
            }
        } else if (!settings.gameFolder.isEmpty()) {
            problem = "more than one game folder given";
            return false;
        } else {
            settings.gameFolder = QString::fromLocal8Bit(argument);
        }
    }
    if (settings.gameFolder.isEmpty()) {
        problem = "no game folder given";
        return false;
    }
    return true;
}

bool loadGameScript(const QString& gameFolder, std::string& code)
{
    if (!QFileInfo(gameFolder).isDir()) {
        std::fprintf(stderr, "qzrun: game folder %s not found\n", qPrintable(gameFolder));
        return false;
    }
    const QString codeFile = QDir(gameFolder).filePath("code.txt");
    if (!QFileInfo(codeFile).isFile() || !loadScriptText(codeFile, code)) {
        std::fprintf(stderr, "qzrun: cannot read %s\n", qPrintable(codeFile));
        return false;
    }
    return true;
}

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
    // A parse runs no statement.
    void TraceStatement(int) override {}
    void TraceLine(const std::string&, int) override {}
    void IndentTrace() override {}
    void TraceEndIf() override {}
    void PauseInterpreter() override {}
};

// Windows-1252 text with CR LF breaks, printed as UTF-8 lines that each end in a line feed.
void printLines(std::string_view text)
{
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    if (!lines.empty() && lines.back() != '\n')
        lines += '\n';
    const std::string utf8 = Cp1252::toUtf8(lines);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);  // a script may hold NUL bytes
}

int parseGame(std::string_view code)
{
    ParseErrorCapture capture;
    SourceLines lines;
    QZLProgramExp program;
    if (parseScript(code, lines, program)) {
        printLines("parse ok");
        return ExitParsed;
    }
    printLines("parse error");
    printLines(capture.errorText);
    return ExitParseError;
}

}  // namespace

int main(int argc, char* argv[])
{
    RunSettings settings;
    std::string problem;
    if (!readArguments(argc, argv, settings, problem))
        return usageError(problem);
    std::string code;
    if (!loadGameScript(settings.gameFolder, code))
        return ExitUsage;
    return parseGame(code);
}

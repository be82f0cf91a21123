// qzrun: the headless runner for developers, benchmarks, fuzzers and acceptance checks. It
// reads a game folder's script as the editor loads it and parses it as Play does, or, given
// steps, plays it as Play does and prints the trace and the variables and sprites, and may
// write the last frame as a PNG picture.
#include "editor/ScriptText.h"
#include "platform/Random.h"
#include "runtime/QZInterpreter.h"
#include "tools/qzrun/GameRun.h"
#include "tools/qzrun/Output.h"
#include "tools/qzrun/ParseOnly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct RunSettings {
    QString gameFolder;
    RunPlan plan;
    std::optional<std::uint32_t> seed;
};

// One row per option; the usage line and the argument reader both come from this table.
struct Option {
    std::string_view name;       // as typed, "--steps"
    std::string_view valueName;  // the value's name in the usage line; empty for a switch
    bool (*apply)(RunSettings& settings, std::string_view value);  // false: value refused
};

// The whole text must be the number.
template <class Number>
bool readNumber(std::string_view text, Number& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

bool applySteps(RunSettings& settings, std::string_view value)
{
    return readNumber(value, settings.plan.steps) && settings.plan.steps >= 0;
}

bool applySeed(RunSettings& settings, std::string_view value)
{
    std::uint32_t seed = 0;
    if (!readNumber(value, seed))
        return false;
    settings.seed = seed;
    return true;
}

template <bool TraceOptions::*option>
bool applyTraceOption(RunSettings& settings, std::string_view)
{
    settings.plan.trace.*option = true;
    return true;
}

bool applyShowMap(RunSettings& settings, std::string_view)
{
    settings.plan.showMap = true;
    return true;
}

bool applyPng(RunSettings& settings, std::string_view value)
{
    settings.plan.pngFile = QString::fromLocal8Bit(value.data(), qsizetype(value.size()));
    return !value.empty();
}

// STEP:down:CODE or STEP:up:CODE, STEP from 1.
bool applyKey(RunSettings& settings, std::string_view value)
{
    const std::size_t first = value.find(':');
    if (first == std::string_view::npos)
        return false;
    const std::size_t second = value.find(':', first + 1);
    if (second == std::string_view::npos)
        return false;
    KeyEvent key;
    const std::string_view direction = value.substr(first + 1, second - first - 1);
    key.down = direction == "down";
    if (!readNumber(value.substr(0, first), key.step) || key.step < 1
        || (!key.down && direction != "up") || !readNumber(value.substr(second + 1), key.code))
        return false;
    settings.plan.keys.push_back(key);
    return true;
}

constexpr std::array<Option, 8> options{{
    {"--steps", "N", applySteps},
    {"--seed", "S", applySeed},
    {"--frames", "", applyTraceOption<&TraceOptions::frames>},
    {"--events", "", applyTraceOption<&TraceOptions::events>},
    {"--lines", "", applyTraceOption<&TraceOptions::lines>},
    {"--key", "STEP:down|up:CODE", applyKey},
    {"--show-map", "", applyShowMap},
    {"--png", "FILE", applyPng},
}};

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
    if (!settings.plan.pngFile.isEmpty() && settings.plan.steps == 0) {
        problem = "--png needs --steps";  // a parse alone draws no frame
        return false;
    }
    return true;
}

// The game's code.txt through the program's own confinement, the folder that holds the game
// taking the games folder's part: a game folder or a code.txt that is a symbolic link
// leading out of it is not read.
bool confinedScript(const QString& gameFolder, QString& codeFile)
{
    const QFileInfo game(QDir::cleanPath(QFileInfo(gameFolder).absoluteFilePath()));
    QDir programDirectory = game.dir();
    const std::string folder = Cp1252::fromUnicode(programDirectory.dirName());
    if (!programDirectory.cdUp())
        return false;
    const std::string pathText = folder + "\\" + Cp1252::fromUnicode(game.fileName()) + "\\code.txt";
    return GamePath::resolve(programDirectory.path(), pathText, folder, codeFile);
}

bool loadGameScript(const QString& gameFolder, std::string& code)
{
    if (!QFileInfo(gameFolder).isDir()) {
        std::fprintf(stderr, "qzrun: game folder %s not found\n", qPrintable(gameFolder));
        return false;
    }
    QString confined;
    if (!confinedScript(gameFolder, confined) || !loadScriptText(confined, code)) {
        std::fprintf(stderr, "qzrun: cannot read %s\n", qPrintable(QDir(gameFolder).filePath("code.txt")));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QZInterpreter::installRunHooks();
    RunSettings settings;
    std::string problem;
    if (!readArguments(argc, argv, settings, problem))
        return usageError(problem);
    std::string code;
    if (!loadGameScript(settings.gameFolder, code))
        return ExitUsage;
    if (settings.plan.steps == 0)
        return parseGame(code);
    if (!selectGame(settings.gameFolder))
        return ExitUsage;
    if (settings.seed)
        Random::seed(*settings.seed);
    QCoreApplication application(argc, argv);
    return runGame(code, settings.plan);
}

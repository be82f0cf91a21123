// Files of a game made of 50 MB of line breaks, read as the program reads them: each gives
// its usual message while the read's memory stays under four times the file's size. Each
// case runs in a child process of its own, under an address-space limit where the build
// allows one, so that a reader that runs away ends the child only.
#include "editor/CodeEditorModel.h"
#include "fakes/CaseName.h"
#include "fakes/ProcessMemory.h"
#include "fakes/ScriptRun.h"
#include "mapeditor/MapFiles.h"
#include "runtime/QZMap.h"
#include "shell/Form1.h"
#include "shell/GameLibrary.h"
#include "tests/runtime/TempGame.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <sys/resource.h>

namespace {

constexpr long long FileBytes = 50LL << 20;

struct Child {
    ScriptRun run;
    TempGame game;  // after the run, whose program directory and game it replaces

    std::string messages() const
    {
        std::string all;
        for (const std::string& message : run.dialogs.messages)
            all += message + "|";
        return all;
    }
};

struct HostileCase {
    const char* name;
    const char* fileName;  // in the game's folder
    std::string start;     // the bytes before the line breaks
    std::string (*read)(Child& child);
    std::string shown;
};

// A failure names the case, not its bytes.
void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string listGames(Child&)
{
    GameList list;
    std::int32_t count = 0;
    QZ::ListGames(list, count);
    return std::to_string(count) + " game: \"" + list(1).authorName + "\" \"" + list(1).gameTitle + "\"";
}

std::string openInMapEditor(Child& child)
{
    QZMap map;
    MapFiles::openMap("test\\nl.map", map);
    return child.messages();
}

std::string setMap(Child& child)
{
    child.run.start(ballScript({"setmap game \"nl.map\""}, {}));
    child.run.steps(1);
    return child.messages();
}

std::string loadInEditor(Child&)
{
    CodeEditorModel editor;
    return editor.LoadFile("games\\test\\code.txt") ? "loaded" : "not loaded";
}

std::string parseInParserWindow(Child& child)
{
    Form1 window;
    window.filename->setText(child.game.gameFile("code.txt"));
    window.Parse_Click();
    std::string shown = child.messages();
    const std::string path = child.game.gameFile("code.txt").toStdString();
    if (const std::size_t at = shown.find(path); at != std::string::npos)
        shown.replace(at, path.size(), "PATH");
    return shown;
}

std::string mapHeader(int width, int height)
{
    std::string header = "m\r\nsky.bmp\r\n" + std::to_string(width) + "\r\n" + std::to_string(height) + "\r\n";
    for (int i = 0; i < QZMap::LegendCount; ++i)
        header += "\r\n";
    return header;
}

const HostileCase hostileCases[] = {
    {"prop.qzd of line breaks", "prop.qzd", "", listGames, "1 game: \"\" \"\""},
    {"prop.qzd of two lines and line breaks", "prop.qzd", "Ann\r\nRace\r\n", listGames, "1 game: \"Ann\" \"Race\""},
    {"map of line breaks opened", "nl.map", "", openInMapEditor,
     "I can't read the map test\\nl.map!  It is not a map file.|"},
    {"map of one square and line breaks opened", "nl.map", mapHeader(1, 1) + "1\r\n", openInMapEditor,
     "I can't read the map test\\nl.map!  It is not a map file.|"},
    {"map of line breaks by SETMAP", "nl.map", "", setMap, "Could not load map named \"nl.map\"\r\n(line 5)|"},
    {"code.txt of line breaks loaded", "code.txt", "", loadInEditor, "not loaded"},
    {"code.txt of line breaks parsed alone", "code.txt", "", parseInParserWindow, "I can't read the file PATH!|"},
};

bool writeHostileFile(const QString& path, const std::string& start)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(start.data(), qint64(start.size())) != qint64(start.size()))
        return false;
    const QByteArray breaks(1 << 20, '\n');
    for (long long written = 0; written < FileBytes; written += breaks.size())
        if (file.write(breaks) != breaks.size())
            return false;
    return true;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSpaceCanBeLimited = false;  // the sanitizer reserves terabytes of shadow
#else
constexpr bool AddressSpaceCanBeLimited = true;
#endif

// Room for four times the file's size and a little more above what the child has mapped.
bool limitAddressSpace()
{
    const long long mapped = ProcessMemory::field("/proc/self/status", "VmSize") * 1024;
    const rlimit limit{rlim_t(mapped + 4 * FileBytes + (256LL << 20)), RLIM_INFINITY};
    return mapped > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// 0 when the usual message came within the memory allowed. The child's folder, with its
// 50 MB file, is gone on return: the process then ends without any clean-up of its own.
int readHostileFile(const HostileCase& c)
{
    Child child;
    if (!writeHostileFile(child.game.gameFile(c.fileName), c.start))
        return 10;
    if (AddressSpaceCanBeLimited && !limitAddressSpace())
        return 11;
    if (!ProcessMemory::resetPeak())
        return 12;
    const long long before = ProcessMemory::residentBytes();
    const std::string shown = c.read(child);
    const long long grown = ProcessMemory::peakBytes() - before;
    if (shown != c.shown) {
        std::fprintf(stderr, "shown: %s\n", shown.c_str());
        return 2;
    }
    if (grown > 4 * FileBytes) {
        std::fprintf(stderr, "the read took %lld MB\n", grown >> 20);
        return 3;
    }
    return 0;
}

[[noreturn]] void readInChild(const HostileCase& c)
{
    std::_Exit(readHostileFile(c));
}

class HostileFilesTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFilesTest, GiveTheUsualMessageWithinFourTimesTheirSize)
{
    // The child starts afresh rather than as a fork of this process and its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readInChild(GetParam()), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFilesTest, testing::ValuesIn(hostileCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return caseName(info.param.name); });

}  // namespace

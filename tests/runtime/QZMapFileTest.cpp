// The map file: written byte for byte, read back whole, and refused whole when damaged,
// with the map in use left exactly as it was.
#include "fakes/ProcessMemory.h"
#include "language/ScriptFileLimits.h"
#include "platform/TextFile.h"
#include "runtime/QZMap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The macro must expand to a string literal, since the compiler joins it with the text after it.
const QString goldenLevel = QUAZEL_TEST_GAMES "/../runtime/golden/level.map";

// Everything a map holds, as one text to compare.
std::string describe(const QZMap& map)
{
    // The squares are written as numbers in which each colour is one bit, so a single comparison
    // covers the texts, the size and the flags.
    std::string text = map.name + "|" + map.get_background() + "|" + std::to_string(map.width) +
                       "x" + std::to_string(map.height) + "|";
    for (int i = 0; i < QZMap::LegendCount; ++i)
        text += map.get_legend(i) + "|";
    for (int o = 0; o < map.squareCount(); ++o)
        text += std::to_string(map.square(o).ToLong()) + ",";
    return text;
}

// A map file of the given size lines and square codes, with legend lines.
std::string mapFile(const std::string& widthLine, const std::string& heightLine,
                    const std::vector<std::string>& codes, const std::string& name = "name")
{
    // Reading goes by position: four lines, then 21 legends, so the square codes begin at the 26th
    // line, index 25.
    std::vector<std::string> lines = {name, "bg.bmp", widthLine, heightLine};
    for (int i = 0; i < QZMap::LegendCount; ++i)
        lines.push_back("legend " + std::to_string(i));
    lines.insert(lines.end(), codes.begin(), codes.end());
    return TextFile::joinLines(lines);
}

// The temporary folder is removed with the fixture. Both helpers use EXPECT_TRUE because the
// ASSERT macros return without a value and do not compile in functions that return one.
class QZMapFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString write(const std::string& bytes)
    {
        // Each call replaces the file of the one before, so a path from an earlier call then leads
        // to the new content.
        const QString path = dir.filePath("written.map");
        EXPECT_TRUE(TextFile::writeAtomic(path, bytes));
        return path;
    }
    std::string bytesOf(const QString& path)
    {
        std::string bytes;
        EXPECT_TRUE(TextFile::readAll(path, bytes));
        return bytes;
    }
};

TEST_F(QZMapFileTest, WritesTheExampleMapByteForByte)
{
    QZMap map;
    map.Create(2, 2);
    map.name = "level";
    map.set_background("sky.bmp");
    map.set_legend(0, "lava");
    map.set_offset(0, 0, true);
    map.set_offset(0, 5, true);
    // The name has no extension, and save must use it as given, since the bytes are read back from
    // this same path.
    const QString path = dir.filePath("level");
    ASSERT_TRUE(map.save(path));
    EXPECT_EQ(bytesOf(path), bytesOf(goldenLevel));
}

TEST_F(QZMapFileTest, ReadsTheExampleMap)
{
    QZMap map;
    ASSERT_TRUE(map.load(goldenLevel));
    // Colours 0 and 5 on the first square are bits 0 and 5, so its code is 1 + 32 = 33. The 20
    // separators after the legend stand for the empty legends.
    EXPECT_EQ(describe(map), "level|sky.bmp|2x2|lava|" + std::string(20, '|') + "33,0,0,0,");
}

TEST_F(QZMapFileTest, LegendsAndNamesSurviveARoundTrip)
{
    QZMap map;
    map.Create(3, 2);
    map.name = "  caf\xE9, \"the\" map";
    map.set_background("backs\\sky \xFC.bmp");
    // Commas, quotes, outer blanks and bytes above 127 must come back unchanged, so the reader may
    // neither trim nor split these lines nor convert their encoding.
    const std::string legends[] = {"lava, hot", "\"quoted\"", "   leading blanks", "\xC4rger \xDF\xFF",
                                   "trailing blanks  ", ",", "\""};
    for (int i = 0; i < 7; ++i)
        map.set_legend(i, legends[i]);
    // This is the last legend. With the ones before it left empty, a legend dropped or added would
    // move it, or spill into the codes.
    map.set_legend(20, "last, \"one\"");
    for (int o = 0; o < 6; ++o)
        map.set_offset_all(o, false);
    map.set_offset(1, 6, true);
    map.set_offset(5, 3, true);
    map.set_offset(5, 4, true);
    const QString path = dir.filePath("round.map");
    ASSERT_TRUE(map.save(path));
    QZMap read;
    ASSERT_TRUE(read.load(path));
    EXPECT_EQ(describe(read), describe(map));
}

TEST_F(QZMapFileTest, LineBreaksInTextsAreNotWritten)
{
    QZMap map;
    map.Create(1, 1);
    // A line break written here would push each later line down by one, and the width would be
    // read from the wrong line. The break characters are dropped, and no blank takes their place.
    map.name = "two\r\nlines";
    map.set_background("sky\n.bmp");
    map.set_legend(0, "red\rmeans\r\nlava");
    const QString path = dir.filePath("breaks.map");
    ASSERT_TRUE(map.save(path));
    std::vector<std::string> lines;
    ASSERT_TRUE(TextFile::readLines(path, ScriptFileLimits, lines));
    // One square makes 4 + 21 + 1 = 26 lines. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "twolines");
    EXPECT_EQ(lines[1], "sky.bmp");
    EXPECT_EQ(lines[4], "redmeanslava");
    EXPECT_EQ(lines[25], "0");
}

TEST_F(QZMapFileTest, SaveThatCannotWriteFails)
{
    QZMap map;
    map.Create(1, 1);
    // First the folder for the file does not exist, then the path names a folder instead of a
    // file.
    EXPECT_FALSE(map.save(dir.filePath("no-such-folder/x.map")));
    EXPECT_FALSE(map.save(dir.path()));
}

TEST_F(QZMapFileTest, ReadsSizesAndCodesAsWritten)
{
    // Only the seven colour bits of a code are kept: 200 & 127 is 72, -1 gives 127 and 128 gives
    // 0. Size lines are read more loosely than codes: "3 x 3" counts as 3, while a code with a
    // tail fails the load. A name line of exactly 1 << 20 bytes is still accepted.
    struct Case {
        const char* name;
        std::string file;
        std::string expected;  // width x height | codes
    } cases[] = {
        {"size lines read up to the first non-number", mapFile("3 x 3", " 1 x 1", {"1", "2", "4"}), "3x1|1,2,4,"},
        {"sizes halve to even", mapFile("2.5", "1", {"1", "2"}), "2x1|1,2,"},
        {"codes separated by commas", mapFile("2", "2", {"1,2", " 4 , 8"}), "2x2|1,2,4,8,"},
        {"higher and negative bits", mapFile("3", "1", {"200", "-1", "128"}), "3x1|72,127,0,"},
        {"anything after the last square ignored", mapFile("1", "1", {"5", "junk", ""}), "1x1|5,"},
        {"a long tail within bounds ignored", mapFile("1", "1", {"5", std::string(100000, 'x')}), "1x1|5,"},
        {"a name line of a megabyte", mapFile("1", "1", {"5"}, std::string(1 << 20, 'n')), "1x1|5,"},
        {"lone line feeds", "n\nb\n1\n2\n" + std::string(21, '\n') + "3\n4\n", "1x2|3,4,"},
    };
    for (const Case& c : cases) {
        QZMap map;
        ASSERT_TRUE(map.load(write(c.file))) << c.name;
        std::string got = std::to_string(map.width) + "x" + std::to_string(map.height) + "|";
        for (int o = 0; o < map.squareCount(); ++o)
            got += std::to_string(map.square(o).ToLong()) + ",";
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(QZMapFileTest, DamagedFileFailsAndTheMapStaysExactly)
{
    const std::vector<std::string> twoCodes = {"1", "2"};
    std::vector<std::string> tooFewLines = {"name", "bg", "1", "1"};
    // This gives 24 lines, one short of the 25 that come before the codes.
    tooFewLines.resize(24);
    // The product of the sizes has to be checked in more than 32 bits: 2147483647 * 2147483647
    // would wrap to 1 there and pass for a map of one square. 1001 x 1000 is refused for its
    // 1001000 squares.
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty file", ""},
        {"too few lines", TextFile::joinLines(tooFewLines)},
        {"no square codes", mapFile("1", "1", {})},
        {"one square code too few", mapFile("2", "1", {"1"})},
        {"width 0", mapFile("0", "1", twoCodes)},
        {"no number for the width", mapFile("wide", "1", twoCodes)},
        {"negative height", mapFile("1", "-2", twoCodes)},
        {"width beyond 32 bits", mapFile("99999999999", "1", twoCodes)},
        {"width beyond a double", mapFile("1e999", "1", twoCodes)},
        {"more than a million squares", mapFile("1001", "1000", twoCodes)},
        {"product beyond 32 bits", mapFile("2147483647", "2147483647", twoCodes)},
        {"code that is no number", mapFile("2", "1", {"1", "red"})},
        {"code with a tail", mapFile("2", "1", {"1", "2x"})},
        {"empty code line", mapFile("2", "1", {"", "1", "2"})},
        {"empty field between commas", mapFile("2", "1", {"1,,2"})},
        {"code beyond 32 bits", mapFile("2", "1", {"1", "4294967296"})},
        {"a name line of more than a megabyte", mapFile("1", "1", {"1"}, std::string((1 << 20) + 1, 'n'))},
        {"far more after one square than a map holds", mapFile("1", "1", {"1", std::string(2 << 20, '\n')})},
    };
    // One map goes through all the failing loads, so a change made by any of them shows up. Load
    // may therefore touch the map only after the whole file has proved good.
    QZMap map;
    map.Create(2, 2);
    map.name = "in use";
    map.set_background("old.bmp");
    map.set_legend(0, "old legend");
    map.set_offset(3, 2, true);
    const std::string before = describe(map);
    for (const Case& c : cases) {
        EXPECT_FALSE(map.load(write(c.file))) << c.name;
        EXPECT_EQ(describe(map), before) << c.name;
    }
    EXPECT_FALSE(map.load(dir.filePath("missing.map")));
    EXPECT_FALSE(map.load(dir.path()));
    EXPECT_EQ(describe(map), before);
}

// A file of 300 MB (sparse, so it costs no disk) is refused after its first lines.
TEST_F(QZMapFileTest, AHugeFileIsRefusedWithoutBeingRead)
{
    // The binary start passes its length of 12 because it contains zero bytes. The other start
    // asks for a million codes, but just one is given before the padding.
    const struct {
        const char* name;
        std::string start;
    } cases[] = {
        {"binary bytes", std::string("BM\x36\x00\x0c\x00\x00\x00\x00\x00\x36\x00", 12)},
        {"a map's header of a million squares", mapFile("1000", "1000", {"1"})},
    };
    for (const auto& c : cases) {
        const QString path = write(c.start);
        QFile file(path);
        // The file grows with zero bytes, which hold no line break, so a reader waiting for the
        // end of the line would go through the whole 300 MB.
        ASSERT_TRUE(file.resize(300LL << 20)) << c.name;
        QZMap map;
        // The counter belongs to the whole process, so it is read right before and right after the
        // load. A negative value means that it is not available.
        const long long before = ProcessMemory::bytesRead();
        ASSERT_GE(before, 0) << "no /proc/self/io";
        EXPECT_FALSE(map.load(path)) << c.name;
        // Up to 4 MB may be read before the refusal, a small part of the 300 MB.
        EXPECT_LT(ProcessMemory::bytesRead() - before, 4LL << 20) << c.name;
    }
}

}  // namespace

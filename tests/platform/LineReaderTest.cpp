// Reading a file line by line and no further: every break style, a line too long to take,
// and the rest of the file only when it is no larger than allowed.
#include "platform/LineReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes small files into a temporary directory and reads them back through LineReader, line by
// line with next and in one piece with rest. Both share one position: rest goes on where next
// stopped, and next finds nothing after it. A plain end of file just returns false, while a
// missing file, a line over the limit or a rest over the limit also sets failed.
class LineReaderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString write(const std::string& bytes)
    {
        const QString path = dir.filePath("file.txt");
        QFile file(path);
        // GoogleTest's fatal assertions need a function returning void, so this one uses EXPECT.
        // Truncating matters because each call reuses the same path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        // The QFile closes on return and flushes its bytes, so a reader opened afterwards sees the
        // whole content.
        return path;
    }
};

TEST_F(LineReaderTest, ReadsEachLineAtEveryBreakStyle)
{
    // A CR LF split by the buffer's end is still one break.
    const std::string longLine(LineReader::BufferBytes - 1, 'x');
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> expected;
    } cases[] = {
        {"CR LF, lone CR, lone LF", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"final break adds no line", "a\r\n", {"a"}},
        {"empty lines kept", "\r\n\n\r", {"", "", ""}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"CR LF across the buffer's end", longLine + "\r\nnext", {longLine, "next"}},
    };
    for (const Case& c : cases) {
        LineReader reader(write(c.content));
        std::vector<std::string> lines;
        std::string line;
        // The limit must be at least BufferBytes - 1, or the longLine case would stop as too long.
        while (reader.next(100000, line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.expected) << c.name;
        EXPECT_FALSE(reader.failed()) << c.name;
    }
}

TEST_F(LineReaderTest, ALineLongerThanAllowedStopsTheReader)
{
    // The limit does not count the break: 12345 passes a limit of 5 and 123456 does not.
    LineReader reader(write("12345\r\n123456\r\nshort\r\n"));
    std::string line;
    ASSERT_TRUE(reader.next(5, line));
    EXPECT_EQ(line, "12345");
    line = "untouched";
    EXPECT_FALSE(reader.next(5, line));
    EXPECT_TRUE(reader.failed());
    // The failure lasts: short would fit, but it is not delivered.
    EXPECT_FALSE(reader.next(5, line));
    EXPECT_EQ(line, "untouched");
}

TEST_F(LineReaderTest, TheRestIsTakenOnlyWhenItFits)
{
    const QString path = write("head\r\n0123456789");
    {
        LineReader reader(path);
        std::string line;
        std::string rest;
        ASSERT_TRUE(reader.next(10, line));
        // The remaining 10 bytes just fit a limit of 10; a limit of 9 is refused below.
        ASSERT_TRUE(reader.rest(10, rest));
        EXPECT_EQ(rest, "0123456789");
        EXPECT_FALSE(reader.failed());
    }
    {
        LineReader reader(path);
        std::string line;
        std::string rest = "untouched";
        ASSERT_TRUE(reader.next(10, line));
        EXPECT_FALSE(reader.rest(9, rest));
        EXPECT_EQ(rest, "untouched");
        EXPECT_TRUE(reader.failed());
    }
    std::string all;
    // With no line read first, rest returns the whole file, break included: 4 + 2 + 10 = 16 bytes.
    ASSERT_TRUE(LineReader(path).rest(16, all));
    EXPECT_EQ(all, "head\r\n0123456789");
}

TEST_F(LineReaderTest, TheRestFollowsTheLinesWhereverTheBufferEnds)
{
    // The tail is three buffers long, so rest must join what is already buffered to further reads;
    // the running alphabet helps to show a lost or repeated piece.
    std::string tail;
    for (std::size_t i = 0; i < 3 * LineReader::BufferBytes; ++i)
        tail += char('a' + i % 26);
    LineReader reader(write("first\r\n" + tail));
    std::string line;
    std::string rest;
    ASSERT_TRUE(reader.next(10, line));
    ASSERT_TRUE(reader.rest(tail.size(), rest));
    EXPECT_EQ(rest, tail);
    EXPECT_FALSE(reader.next(10, line)) << "nothing after the rest";
    EXPECT_FALSE(reader.failed());
}

TEST_F(LineReaderTest, AMissingFileFails)
{
    // The constructor does not throw for a missing file; the calls below report it.
    LineReader reader(dir.filePath("missing.txt"));
    std::string line;
    std::string rest;
    EXPECT_FALSE(reader.next(10, line));
    EXPECT_FALSE(reader.rest(10, rest));
    EXPECT_TRUE(reader.failed());
}

}  // namespace

// Line splitting of every break style, byte-exact atomic saves, and failed saves that keep
// the old file.
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// 1,048,576 bytes and 1,000 lines, well above what the cases using it need, so that no limit plays
// a part in them.
constexpr TextFile::Limits Roomy{1 << 20, 1000};

// The file is opened without QIODevice::Text, so the breaks in the bytes are written as they are.
// A failed ASSERT here returns from this helper only; the calling test is marked as failed but
// goes on.
void writeRaw(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// A break ends a line rather than parting two, so "one\n" has one line and "\r\n" has one empty
// line. CR LF counts as one break, but LF CR as two: in "a\n\rb" the LF ends "a" and the CR ends
// an empty line.
TEST(TextFileTest, ReadLinesSplitsAtEveryBreakStyle)
{
    struct Case {
        const char* name;
        std::string content;
        Lines expected;
    };
    const Case cases[] = {
        {"CR LF", "one\r\ntwo", {"one", "two"}},
        {"lone LF", "one\ntwo", {"one", "two"}},
        {"lone CR", "one\rtwo", {"one", "two"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"final CR LF adds no line", "one\r\ntwo\r\n", {"one", "two"}},
        {"final LF adds no line", "one\n", {"one"}},
        {"final CR adds no line", "one\r", {"one"}},
        {"empty lines kept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"lone break is one empty line", "\r\n", {""}},
        {"empty file has no lines", "", {}},
        {"bytes above 127 kept", "caf\xE9 \x80\x81\xFF\r\n\xA0", {"caf\xE9 \x80\x81\xFF", "\xA0"}},
        {"no BOM handling", "\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},
        {"tabs and NUL kept", std::string("\ta\0b", 4), {std::string("\ta\0b", 4)}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("code.txt");
    for (const Case& c : cases) {
        writeRaw(path, c.content);
        // Both outputs start with old content, so the checks also show that reading replaces it
        // rather than adding to it.
        Lines lines{"left over"};
        ASSERT_TRUE(TextFile::readLines(path, Roomy, lines)) << c.name;
        EXPECT_EQ(lines, c.expected) << c.name;
        std::string text = "left over";
        ASSERT_TRUE(TextFile::readText(path, Roomy, text)) << c.name;
        // readText gives every line a CR LF, whatever the file used: "one\ntwo" becomes
        // "one\r\ntwo\r\n", with a final break the file didn't have.
        EXPECT_EQ(text, TextFile::joinLines(c.expected)) << c.name;
    }
}

TEST(TextFileTest, ReadingWhatIsNotThereFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Lines lines;
    std::string bytes;
    std::string text;
    EXPECT_FALSE(TextFile::readLines(dir.filePath("missing.txt"), Roomy, lines));
    EXPECT_FALSE(TextFile::readText(dir.filePath("missing.txt"), Roomy, text));
    EXPECT_FALSE(TextFile::readAll(dir.filePath("missing.txt"), bytes));
    // A folder exists but has no bytes to read, so it must fail like a missing file.
    EXPECT_FALSE(TextFile::readAll(dir.path(), bytes));
}

// A file past a limit is refused whole, as one that cannot be read, and nothing is changed.
TEST(TextFileTest, AFilePastALimitIsNotRead)
{
    struct Case {
        const char* name;
        std::string content;
        bool read;
    };
    // At most 12 bytes and 3 lines. "a\nb\nc\n" has three lines, as its last break adds none; one
    // more break makes a fourth, empty line, and the file is refused though it has only 7 bytes.
    const TextFile::Limits limits{12, 3};
    const Case cases[] = {
        {"as many bytes as allowed", "abcdefghijkl", true},
        {"one byte more", "abcdefghijklm", false},
        {"as many lines as allowed", "a\nb\nc\n", true},
        {"one line more", "a\nb\nc\nd", false},
        {"one break more is one line more", "a\nb\nc\n\n", false},
        {"CR LF is one break", "a\r\nb\r\nc\r\n", true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("code.txt");
    for (const Case& c : cases) {
        writeRaw(path, c.content);
        Lines lines{"left over"};
        std::string text = "left over";
        EXPECT_EQ(TextFile::readLines(path, limits, lines), c.read) << c.name;
        EXPECT_EQ(TextFile::readText(path, limits, text), c.read) << c.name;
        if (!c.read) {
            EXPECT_EQ(lines, Lines{"left over"}) << c.name;
            EXPECT_EQ(text, "left over") << c.name;
        }
        std::string bytes = "left over";
        // readAll takes only the byte limit, so the files with too many lines are still read here.
        EXPECT_EQ(TextFile::readAll(path, limits.mostBytes, bytes), c.content.size() <= limits.mostBytes) << c.name;
    }
}

TEST(TextFileTest, WriteAtomicWritesByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("prop.qzd");
    // The order matters: the empty content comes last, over a longer file, so any bytes left from
    // the old one would show. The second text is given its length of 20 because the NUL inside it
    // would otherwise end it.
    const std::string contents[] = {
        "first\r\nversion\r\n",
        std::string("replaced \xE9\x80\x81\r\n\n\r\0end", 20),
        "",
    };
    for (const std::string& content : contents) {
        ASSERT_TRUE(TextFile::writeAtomic(path, content));
        std::string bytes = "left over";
        ASSERT_TRUE(TextFile::readAll(path, bytes));
        EXPECT_EQ(bytes, content);
    }
    // After three saves the folder holds the file alone, so no temporary file has stayed behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"prop.qzd"});
}

TEST(TextFileTest, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(TextFile::writeAtomic(dir.filePath("no folder/file.txt"), "x"));
    // A save doesn't create the folder it lacks.
    EXPECT_FALSE(QFile::exists(dir.filePath("no folder")));

    // A name of 250 characters leaves no room for the save file's temporary name, a
    // failure that holds even for root, who may write into any folder.
    const QString path = dir.filePath(QString(250, 'a'));
    writeRaw(path, "old\r\n");
    EXPECT_FALSE(TextFile::writeAtomic(path, "new\r\n"));
    std::string bytes;
    ASSERT_TRUE(TextFile::readAll(path, bytes));
    EXPECT_EQ(bytes, "old\r\n");
    // A count of one shows that the failed save left no second file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(TextFileTest, JoinLinesEndsEveryLineInCrLf)
{
    // No lines give an empty text, while one empty line gives a single CR LF, so the two stay
    // distinct when written out and read back.
    EXPECT_EQ(TextFile::joinLines({}), "");
    EXPECT_EQ(TextFile::joinLines({""}), "\r\n");
    EXPECT_EQ(TextFile::joinLines({"set counter$a 1", "", "\xE9"}), "set counter$a 1\r\n\r\n\xE9\r\n");
}

}  // namespace

// Author and title from the first two lines of "prop.qzd", whatever else the file holds.
#include "fakes/ProcessMemory.h"
#include "runtime/GameInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes exact bytes to a properties file, reads them back through readGameProperties and compares
// the fields of GameInfo. CR LF, a lone LF and a lone CR each end a line, and the text between
// them is kept byte for byte, blanks included. The author and title are replaced even when the
// file is empty or missing, while the folder name is left alone.
TEST(GameInfoTest, ReadsAuthorAndTitleFromTheFirstTwoLines)
{
    // A line of exactly this many bytes is still accepted. One byte more, in either line, leaves
    // both fields empty, so a good author is dropped along with a title that is too long.
    const std::string longest(MostPropertiesLineBytes, 'e');
    const struct {
        const char* name;
        std::string content;
        std::string author;
        std::string title;
    } cases[] = {
        {"two lines", "Ann\r\nSpace Race\r\n", "Ann", "Space Race"},
        {"four lines use the first two", "Ann\r\nRace\r\nthird\r\nfourth\r\n", "Ann", "Race"},
        {"empty second line", "Ann\r\n\r\n", "Ann", ""},
        {"empty first line", "\r\nRace\r\n", "", "Race"},
        {"one line", "Ann\r\n", "Ann", ""},
        {"no final break", "Ann\r\nRace", "Ann", "Race"},
        {"lone LF", "Ann\nRace\n", "Ann", "Race"},
        {"lone CR ends a line", "Ann\rRace", "Ann", "Race"},
        {"Windows-1252 kept", "Ren\xE9\r\nCaf\xE9 \x80\r\n", "Ren\xE9", "Caf\xE9 \x80"},
        {"blanks kept", "  Ann \r\n Race  \r\n", "  Ann ", " Race  "},
        {"empty file", "", "", ""},
        {"a title as long as allowed", "Ann\r\n" + longest + "\r\n", "Ann", longest},
        {"an author past the longest", longest + "n\r\nRace\r\n", "", ""},
        {"a title past the longest", "Ann\r\n" + longest + "e", "", ""},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("prop.qzd");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        // The cases share one path, so the file is cut to nothing first, or a short case would
        // keep the tail of a longer one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.content.data(), qint64(c.content.size())), qint64(c.content.size()));
        file.close();
        // The fields start with old values, so an empty result shows that they were cleared and
        // not just left unset.
        GameInfo game{"old author", "old title", "game\\"};
        readGameProperties(path, game);
        EXPECT_EQ(game.authorName, c.author);
        EXPECT_EQ(game.gameTitle, c.title);
        EXPECT_EQ(game.folderName, "game\\");
    }
}

// A file that cannot be found raises no error here: it reads like an empty one.
TEST(GameInfoTest, MissingFileLeavesEmptyFields)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GameInfo game{"old author", "old title", "game\\"};
    readGameProperties(dir.filePath("prop.qzd"), game);
    EXPECT_EQ(game.authorName, "");
    EXPECT_EQ(game.gameTitle, "");
    EXPECT_EQ(game.folderName, "game\\");
}

// Only the two lines are read: a file of 300 MB (sparse, so it costs no disk) after them is not.
TEST(GameInfoTest, NothingAfterTheTwoLinesIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("prop.qzd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("Ann\r\nRace\r\n"), 11);
    ASSERT_TRUE(file.resize(300LL << 20));
    file.close();
    GameInfo game;
    // The counter covers the whole process, so it is sampled just before the call and the
    // difference is taken right after. A negative value means it cannot be read.
    const long long before = ProcessMemory::bytesRead();
    ASSERT_GE(before, 0) << "no /proc/self/io";
    readGameProperties(path, game);
    // The bound of 1 MiB leaves room for buffered reading past the 11 bytes of text, yet is far
    // below the 300 MiB of the file.
    EXPECT_LT(ProcessMemory::bytesRead() - before, 1LL << 20);
    EXPECT_EQ(game.authorName, "Ann");
    EXPECT_EQ(game.gameTitle, "Race");
}

}  // namespace

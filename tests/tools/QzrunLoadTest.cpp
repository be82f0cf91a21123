// The headless runner reads code.txt as the editor loads it: a script indented and separated
// with TABs parses as the same script written with blanks.
#include "platform/TextFile.h"
#include "tests/tools/QzrunProcess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(QzrunLoadTest, TabsReadAsBlanks)
{
    const QDir fixture(QDir(QUAZEL_TEST_GAMES).filePath("parse-errors/unknown-word"));
    std::string code;
    std::string expected;
    ASSERT_TRUE(TextFile::readAll(fixture.filePath("code.txt"), code));
    ASSERT_TRUE(TextFile::readAll(fixture.filePath("expected.txt"), expected));
    std::replace(code.begin(), code.end(), ' ', '\t');

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("games/tabs"));
    const QString game = dir.filePath("games/tabs");
    ASSERT_TRUE(TextFile::writeAtomic(game + "/code.txt", code));
    const QzrunResult result = runQzrun({game});
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 1);
}

// The windows cut a long line on screen; qzrun prints every character of it.
TEST(QzrunLoadTest, ALongLineIsPrintedWhole)
{
    const std::string word(100000, 'w');
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("games/long"));
    const QString game = dir.filePath("games/long");
    ASSERT_TRUE(TextFile::writeAtomic(game + "/code.txt",
                                      "program{\r\nstates{\r\nbegin{\r\ninitialize{\r\n" + word
                                          + "\r\n}\r\nloop{\r\n}\r\n}begin\r\n}states\r\nclasses{\r\n}classes\r\n}program\r\n"));
    const QzrunResult result = runQzrun({game});
    EXPECT_EQ(result.out, "parse error\nThis instruction begins with \"" + word
                              + "\", which is a word I do not understand here.  Maybe you mistyped "
                                "something, or it is in the wrong place.\n\n   " + word + "\n\n(line 5)\n");
    EXPECT_EQ(result.exitCode, 1);
}

}  // namespace

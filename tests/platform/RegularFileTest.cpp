// Game files are read only when they are regular files: a FIFO, a device or a folder under
// a game file's name is unreadable at once, never waited on.
#include "platform/LineReader.h"
#include "platform/Picture.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Each way of reading a file is tried on the same four paths: opening it directly, as whole bytes,
// as lines, through LineReader and as a picture. A link is judged by what it leads to: the link to
// the bitmap opens, the link to the FIFO doesn't.
TEST(RegularFileTest, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("prop.qzd");
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would hang
    // the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QImage(2, 2, QImage::Format_RGB32).save(dir.filePath("real.bmp"), "BMP");
    ASSERT_TRUE(QFile::link(dir.filePath("real.bmp"), dir.filePath("link.bmp")));
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("fifo-link.spb")));

    for (const QString& path : {fifo, dir.filePath("fifo-link.spb"), QStringLiteral("/dev/null"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        QFile file;
        EXPECT_FALSE(openRegularFile(path, file));
        EXPECT_FALSE(file.isOpen());
        std::string bytes = "untouched";
        EXPECT_FALSE(TextFile::readAll(path, bytes));
        std::vector<std::string> lines;
        EXPECT_FALSE(TextFile::readLines(path, {1024, 100}, lines));
        LineReader reader(path);
        std::string line;
        EXPECT_FALSE(reader.next(1024, line));
        // next also returns false at the end of a file, so failed is what tells an unreadable file
        // from an empty one.
        EXPECT_TRUE(reader.failed());
        QImage picture;
        EXPECT_FALSE(Picture::load(path, picture));
    }
    QFile file;
    EXPECT_TRUE(openRegularFile(dir.filePath("link.bmp"), file));
    EXPECT_TRUE(file.isOpen());
    EXPECT_FALSE(file.readAll().isEmpty());
    QImage picture;
    EXPECT_TRUE(Picture::load(dir.filePath("link.bmp"), picture));
}

// Below a folder held open, a file is opened only when no name on its way is a link.
TEST(RegularFileTest, BelowAnOpenFolderNoLinkIsFollowed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("games/game"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("outside"));
    // Both files hold the same 11 bytes. If a link or a ".." were followed out of the folder, the
    // line read would be "Ann" as well, and the case would fail on opened being false.
    for (const QString name : {"games/game/prop.qzd", "outside/prop.qzd"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("Ann\r\nRace\r\n"), 11);
    }
    ASSERT_TRUE(QFile::link(dir.filePath("games/game"), dir.filePath("games/linked")));
    ASSERT_TRUE(QFile::link(dir.filePath("outside/prop.qzd"), dir.filePath("games/game/link.qzd")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("games/game/fifo.qzd")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkpath("games/game/folder.qzd"));

    const OpenFolder games(dir.filePath("games"));
    // The path must be made of plain names. "game//prop.qzd" and "game/../game/prop.qzd" are
    // refused too, although ordinary path lookup would take both to the regular file that the
    // first case opens.
    const struct {
        const char* relative;
        bool opened;
    } cases[] = {
        {"game/prop.qzd", true},
        {"game//prop.qzd", false},
        {"linked/prop.qzd", false},
        {"game/link.qzd", false},
        {"game/fifo.qzd", false},
        {"game/folder.qzd", false},
        {"game/missing.qzd", false},
        {"../outside/prop.qzd", false},
        {"game/../game/prop.qzd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        // A refused path reaches the reader as -1, and the reader must then report failure and
        // leave the line empty.
        LineReader reader(games.openRegularFile(c.relative));
        std::string line;
        EXPECT_EQ(reader.next(10, line), c.opened);
        EXPECT_EQ(reader.failed(), !c.opened);
        EXPECT_EQ(line, c.opened ? "Ann" : "");
    }
    // A folder that couldn't be opened can still be asked for files, and answers -1.
    EXPECT_EQ(OpenFolder(dir.filePath("missing")).openRegularFile("game/prop.qzd"), -1);
}

}  // namespace

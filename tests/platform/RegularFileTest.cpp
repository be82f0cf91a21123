// Game files are read only when they are regular files: a FIFO, a device or a folder under
// a game file's name is unreadable at once, never waited on.
#include "platform/LineReader.h"
#include "platform/Picture.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(RegularFileTest, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("prop.qzd");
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

}  // namespace

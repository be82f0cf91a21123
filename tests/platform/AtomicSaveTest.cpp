// Saves that fail at any step keep the old file byte for byte and leave nothing behind, on
// a real full disk too; temporary files left by a killed save go at the next save.
#include "platform/SaveSteps.h"
#include "platform/SaveTemporary.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

namespace {

void writeRaw(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

std::string fileBytes(const QString& path)
{
    std::string bytes;
    EXPECT_TRUE(TextFile::readAll(path, bytes));
    return bytes;
}

QStringList everyEntry(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

enum class Step { Write, Flush, Sync, Rename };

// The real steps, except the one that fails as a full disk or a broken disk would.
class FailingSteps : public SaveSteps {
public:
    explicit FailingSteps(Step failing) : failing_(failing) {}
    std::size_t write(std::FILE* file, std::string_view bytes) override
    {
        const std::string_view written = failing_ == Step::Write ? bytes.substr(0, bytes.size() / 2) : bytes;
        return SaveSteps::write(file, written);
    }
    bool flush(std::FILE* file) override { return SaveSteps::flush(file) && failing_ != Step::Flush; }
    bool sync(std::FILE* file) override { return SaveSteps::sync(file) && failing_ != Step::Sync; }
    bool rename(const std::string& from, const std::string& to) override
    {
        temporaryName = QFileInfo(QFile::decodeName(from.c_str())).fileName();
        return failing_ != Step::Rename && SaveSteps::rename(from, to);
    }
    QString temporaryName;

private:
    Step failing_;
};

TEST(AtomicSaveTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothing)
{
    const struct {
        const char* name;
        Step step;
    } cases[] = {{"write", Step::Write}, {"flush", Step::Flush}, {"sync", Step::Sync}, {"rename", Step::Rename}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("code.txt");
        writeRaw(path, "old\r\nscript\r\n");
        FailingSteps steps(c.step);
        SaveStepsScope scope(steps);
        EXPECT_FALSE(TextFile::writeAtomic(path, std::string(20000, 'n')));
        EXPECT_EQ(fileBytes(path), "old\r\nscript\r\n");
        EXPECT_EQ(everyEntry(dir.path()), QStringList{"code.txt"});
    }
}

TEST(AtomicSaveTest, TheTemporaryFileIsOfOurOwnPattern)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FailingSteps steps(Step::Rename);
    SaveStepsScope scope(steps);
    EXPECT_FALSE(TextFile::writeAtomic(dir.filePath("code.txt"), "x"));
    EXPECT_TRUE(steps.temporaryName.startsWith(".code.txt.quazel-save.")) << qPrintable(steps.temporaryName);
    EXPECT_TRUE(SaveTemporary::isSaveTemporary(steps.temporaryName));
}

TEST(AtomicSaveTest, ASaveRemovesStaleTemporariesOfOurPatternOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList stale = {".code.txt.quazel-save.Ab3x9Q", ".prop.qzd.quazel-save.000000",
                               SaveTemporary::nameFor("map one")};
    const QStringList kept = {
        "code.txt.Ab3x9Q",                 // another program's temporary name
        ".code.txt.quazel-save.Ab3x9",     // five letters
        ".code.txt.quazel-save.Ab3x9Q7",   // seven
        ".code.txt.quazel-save.Ab-x9Q",    // not a letter or digit
        "code.txt.quazel-save.Ab3x9Q",     // no leading dot
        ".quazel-save.Ab3x9Q",             // no saved file's name
        ".notes.quazel-save.Ab3x9Q.txt",   // the pattern inside a longer name
        "a.quazel-save.Ab3x9Q",
    };
    for (const QString& name : stale + kept)
        writeRaw(dir.filePath(name), "left\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(".folder.quazel-save.Ab3x9Q"));  // only files go
    ASSERT_TRUE(QFile::link(dir.filePath("code.txt.Ab3x9Q"), dir.filePath(".link.quazel-save.Ab3x9Q")));

    ASSERT_TRUE(TextFile::writeAtomic(dir.filePath("code.txt"), "new\r\n"));
    QStringList expected = kept + QStringList{".folder.quazel-save.Ab3x9Q", ".link.quazel-save.Ab3x9Q", "code.txt"};
    expected.sort();
    EXPECT_EQ(everyEntry(dir.path()), expected);
    for (const QString& name : kept)
        EXPECT_EQ(fileBytes(dir.filePath(name)), "left\r\n") << qPrintable(name);
}

TEST(AtomicSaveTest, ASavedFileKeepsItsPermissions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("prop.qzd");
    writeRaw(path, "old\r\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_TRUE(TextFile::writeAtomic(path, "new\r\n"));
    EXPECT_EQ(QFile::permissions(path) & 0x7077, permissions);  // owner, group, others
}

// A small tmpfs made full, as the disk of a user who saves is; mounting needs root.
class FullDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }

    QTemporaryDir dir;
    bool mounted = false;
};

TEST_F(FullDiskTest, ASaveThatDoesNotFitKeepsTheOldFile)
{
    const QString path = dir.filePath("code.txt");
    const std::string old(4000, 'o');
    writeRaw(path, old);
    writeRaw(dir.filePath("filler"), std::string(52 * 1024, 'f'));  // 8 KB left
    EXPECT_FALSE(TextFile::writeAtomic(path, std::string(12 * 1024, 'n')));
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(everyEntry(dir.path()), (QStringList{"code.txt", "filler"}));
    ASSERT_TRUE(TextFile::writeAtomic(path, std::string(2000, 's')));  // what fits is saved
    EXPECT_EQ(fileBytes(path), std::string(2000, 's'));
}

}  // namespace

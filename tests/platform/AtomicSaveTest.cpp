// Saves that fail at any step keep the old file byte for byte, leave nothing behind and tell
// the system's error, on a real full disk too; temporary files left by a killed save go at the
// next save, those of a save still under way stay.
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

// Writes with QFile and not with TextFile, so the starting state does not depend on the code under
// test. A failed ASSERT leaves just this helper; the calling test goes on.
void writeRaw(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value.
std::string fileBytes(const QString& path)
{
    std::string bytes;
    EXPECT_TRUE(TextFile::readAll(path, bytes));
    return bytes;
}

// Temporary names start with a dot, so without Hidden a file left behind would go unseen. The
// order by name lets the tests compare whole lists.
QStringList everyEntry(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

enum class Step { Write, Flush, Sync, Rename };

// The real steps, except the one that fails with the system's error a full disk or a broken
// disk would give.
class FailingSteps : public SaveSteps {
public:
    explicit FailingSteps(Step failing, int error = EIO) : failing_(failing), error_(error) {}
    std::size_t write(std::FILE* file, std::string_view bytes) override
    {
        // A full disk often takes part of the data, so the failing write stores the first half for
        // real, 10000 of 20000 bytes, and returns that short count. The caller then has a partly
        // filled temporary file to clear away.
        if (failing_ != Step::Write)
            return SaveSteps::write(file, bytes);
        const std::size_t written = SaveSteps::write(file, bytes.substr(0, bytes.size() / 2));
        // Set after the real write, which may change errno itself.
        errno = error_;
        return written;
    }
    // The real flush runs first. If it fails by itself, its own errno stands, since succeeds() is
    // then not called.
    bool flush(std::FILE* file) override { return SaveSteps::flush(file) && succeeds(Step::Flush); }
    bool sync(std::FILE* file) override { return SaveSteps::sync(file) && succeeds(Step::Sync); }
    // Here the failure comes before the real step, because a rename that was carried out would
    // already have replaced the old file.
    bool rename(const std::string& from, const std::string& to) override
    {
        // Noted even when the rename is about to fail, as the name cannot be read from the folder
        // once the save has cleaned up.
        temporaryName = QFileInfo(QFile::decodeName(from.c_str())).fileName();
        return succeeds(Step::Rename) && SaveSteps::rename(from, to);
    }
    QString temporaryName;

private:
    // Sets errno just for the chosen step; for the others it leaves errno as it was.
    bool succeeds(Step step)
    {
        if (step != failing_)
            return true;
        errno = error_;
        return false;
    }
    Step failing_;
    int error_;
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
        // Declared after steps and so destroyed before it; the installed steps must outlive the
        // scope.
        SaveStepsScope scope(steps);
        EXPECT_FALSE(TextFile::writeAtomic(path, std::string(20000, 'n')));
        EXPECT_EQ(fileBytes(path), "old\r\nscript\r\n");
        // The listing shows both results at once: the old file is still there and the temporary
        // file is gone.
        EXPECT_EQ(everyEntry(dir.path()), QStringList{"code.txt"});
    }
}

TEST(AtomicSaveTest, AFailedSaveTellsTheSystemsErrorOfTheStepThatFailed)
{
    const struct {
        const char* name;
        Step step;
        int error;
    } cases[] = {{"write on a full disk", Step::Write, ENOSPC}, {"flush over the quota", Step::Flush, EDQUOT},
                 {"sync of a broken disk", Step::Sync, EIO}, {"rename not allowed", Step::Rename, EACCES}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        FailingSteps steps(c.step, c.error);
        SaveStepsScope scope(steps);
        // None of the expected codes is 0, so a save that fails without reporting an error is
        // caught.
        int error = 0;
        EXPECT_FALSE(TextFile::writeAtomic(dir.filePath("code.txt"), std::string(20000, 'n'), error));
        EXPECT_EQ(error, c.error) << std::strerror(error);
    }
}

TEST(AtomicSaveTest, AFolderThatIsMissingOrInTheWayIsTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("code.txt"));
    writeRaw(dir.filePath("file"), "a file, no folder\r\n");
    const struct {
        const char* name;
        QString path;
        int error;
    } cases[] = {{"a missing folder", dir.filePath("gone/code.txt"), ENOENT},
                 {"a file for a folder", dir.filePath("file/code.txt"), ENOTDIR},
                 {"a folder where the file goes", dir.filePath("code.txt"), EISDIR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int error = 0;
        EXPECT_FALSE(TextFile::writeAtomic(c.path, "new\r\n", error));
        EXPECT_EQ(error, c.error) << std::strerror(error);
    }
    // The two entries made above are all that remains, so a refused save left no temporary file
    // beside them.
    EXPECT_EQ(everyEntry(dir.path()), (QStringList{"code.txt", "file"}));
}

// Holds the first save just before its rename while a second save into the same folder runs
// from start to end, as another program saving at that moment would.
class SecondSaveBeforeRename : public SaveSteps {
public:
    SecondSaveBeforeRename(QString path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}
    bool rename(const std::string& from, const std::string& to) override
    {
        // The second save goes through these same steps and comes back into this method for its
        // own rename. Setting secondDone before starting it makes that inner call go straight to
        // the real rename; otherwise saves would nest without end.
        if (!secondDone) {
            secondDone = true;
            secondSaved = TextFile::writeAtomic(path_, bytes_);
            // Checked before the first rename goes on, since that rename overwrites this content
            // when both saves write the same file.
            EXPECT_EQ(fileBytes(path_), bytes_) << "the second save landed";
        }
        return SaveSteps::rename(from, to);
    }
    bool secondDone = false;
    bool secondSaved = false;

private:
    QString path_;
    std::string bytes_;
};

// The second save clears stale temporaries from the folder while the first one's file is complete
// but not yet renamed. If it took that file too, the first rename would have no source and the
// first save would fail.
TEST(AtomicSaveTest, ASaveUnderWayKeepsItsTemporaryFileFromAnotherSavesCleanUp)
{
    const struct {
        const char* name;
        QString second;
        QStringList after;
    } cases[] = {{"the same file", "code.txt", {"code.txt"}}, {"another file", "prop.qzd", {"code.txt", "prop.qzd"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        writeRaw(dir.filePath("code.txt"), "old\r\n");
        SecondSaveBeforeRename steps(dir.filePath(c.second), "second\r\n");
        SaveStepsScope scope(steps);
        EXPECT_TRUE(TextFile::writeAtomic(dir.filePath("code.txt"), "first\r\n"));
        // Also shows that the first save reached its rename, as the second save is started nowhere
        // else.
        EXPECT_TRUE(steps.secondSaved);
        EXPECT_EQ(fileBytes(dir.filePath("code.txt")), "first\r\n") << "the first save landed last";
        EXPECT_EQ(everyEntry(dir.path()), c.after);
    }
}

TEST(AtomicSaveTest, TheTemporaryFileIsOfOurOwnPattern)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Failing the rename is a way to learn the temporary name, which FailingSteps records at that
    // step.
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
    // None of these belongs to code.txt alone: leftovers of other files in the folder go as well,
    // whatever file is being saved. The last name comes from nameFor, so what the program makes
    // and what it clears away cannot drift apart unnoticed.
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
    // The link's own name fits the pattern, but it is no plain file and must stay; its target is
    // in the kept list, whose contents are checked below.
    ASSERT_TRUE(QFile::link(dir.filePath("code.txt.Ab3x9Q"), dir.filePath(".link.quazel-save.Ab3x9Q")));

    ASSERT_TRUE(TextFile::writeAtomic(dir.filePath("code.txt"), "new\r\n"));
    QStringList expected = kept + QStringList{".folder.quazel-save.Ab3x9Q", ".link.quazel-save.Ab3x9Q", "code.txt"};
    // everyEntry lists by name, so the expected list needs the same order.
    expected.sort();
    EXPECT_EQ(everyEntry(dir.path()), expected);
    for (const QString& name : kept)
        EXPECT_EQ(fileBytes(dir.filePath(name)), "left\r\n") << qPrintable(name);
}

// A save replaces the file by renaming a new one over it, so the old permissions last only if they
// are carried over to the new file.
TEST(AtomicSaveTest, ASavedFileKeepsItsPermissions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("prop.qzd");
    writeRaw(path, "old\r\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_TRUE(TextFile::writeAtomic(path, "new\r\n"));
    // QFile also reports the rights of the current user in the bits 0x0700. The mask drops them:
    // for the owner, 0x6640 becomes 0x6040, the value that was set.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, permissions);  // owner, group, others
}

// A small tmpfs made full, as the disk of a user who saves is; mounting needs root.
class FullDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The mount covers the temporary folder itself, so the tests use dir as usual. Without the
        // right to mount, the test is skipped and not failed.
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
        mounted = true;
    }
    // Runs after a skipped set-up too, hence the flag. The unmount has to come before dir is
    // destroyed, because a folder in use as a mount point cannot be removed; MNT_DETACH lets it
    // succeed even if a file is still open.
    void TearDown() override
    {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }

    QTemporaryDir dir;
    bool mounted = false;
};

// Of the 64 KB, the old file takes a 4 KB block and the filler 52 KB. The new text of 12 KB would
// need more than the 8 KB that remain, so the real write runs out of space.
TEST_F(FullDiskTest, ASaveThatDoesNotFitKeepsTheOldFile)
{
    const QString path = dir.filePath("code.txt");
    const std::string old(4000, 'o');
    writeRaw(path, old);
    writeRaw(dir.filePath("filler"), std::string(52 * 1024, 'f'));  // 8 KB left
    int error = 0;
    EXPECT_FALSE(TextFile::writeAtomic(path, std::string(12 * 1024, 'n'), error));
    EXPECT_EQ(error, ENOSPC) << std::strerror(error);
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(everyEntry(dir.path()), (QStringList{"code.txt", "filler"}));
    // The new file needs room beside the old one until the rename, so this save also shows that
    // the failed one gave its space back.
    ASSERT_TRUE(TextFile::writeAtomic(path, std::string(2000, 's')));  // what fits is saved
    EXPECT_EQ(fileBytes(path), std::string(2000, 's'));
}

// The same tmpfs made read-only, as a write-protected stick would be.
class ReadOnlyDiskTest : public FullDiskTest {};

TEST_F(ReadOnlyDiskTest, ASaveOnAReadOnlyDiskKeepsTheOldFile)
{
    const QString path = dir.filePath("code.txt");
    // Written before the remount, as nothing can be created on the disk afterwards.
    writeRaw(path, "old\r\n");
    // A remount changes the flags of the existing mount and ignores source and type, hence the
    // null pointers.
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    int error = 0;
    EXPECT_FALSE(TextFile::writeAtomic(path, "new\r\n", error));
    EXPECT_EQ(error, EROFS) << std::strerror(error);
    EXPECT_EQ(fileBytes(path), "old\r\n");
    EXPECT_EQ(everyEntry(dir.path()), QStringList{"code.txt"});
}

}  // namespace

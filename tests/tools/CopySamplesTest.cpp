// tools/copy-samples.sh, which run.sh uses to give a first start its sample games: only
// into a games folder that holds nothing, never the test files. And the shipped list
// names sample games that exist and have an icon for their tile.
#include "fakes/SampleGames.h"
#include "platform/GamePath.h"
#include "platform/TextFile.h"
#include "shell/GameLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the shell script in bash against a throwaway folder and compares the files it leaves with
// the expected ones. The fixture's constructor lays out a samples folder with a list, run() starts
// the script with that list and app/games as the target, and files() reports what arrived there.
// The constructor creates no app folder, so each test sets up the target it needs before calling
// run(). A last test leaves the script aside and looks up the real listed samples through the
// program's own functions.
const QString copySamples = QUAZEL_TEST_GAMES "/../../tools/copy-samples.sh";

// Provides two listed samples and an unlisted one that must never be copied. Everything lies under
// a QTemporaryDir, which deletes it when the test ends.
class CopySamplesTest : public ::testing::Test {
protected:
    CopySamplesTest()
    {
        // The comment, the empty line and the CR LF endings are all on purpose: a carriage return
        // left on a name would make the script look for a folder \"alpha\\r\".
        writeFile("samples/SAMPLES", "# playable\r\nalpha\r\n\r\nbeta\r\n");
        for (const QString game : {"alpha", "beta", "unlisted"}) {
            writeFile("samples/" + game + "/code.txt", "program{\r\n}program\r\n");
            writeFile("samples/" + game + "/prop.qzd", "Ann\r\n" + game.toStdString() + "\r\n");
            writeFile("samples/" + game + "/icon.bmp", "BM");
        }
        // Four files that belong to a game, followed by four that only tests use; copiedSamples
        // lists the first four and none of the others.
        for (const char* file : {"ball.spr", "ball.spb", "field.map", "back.jpg", "expected-trace.txt",
                                 "expected.txt", "expected-variables.txt", "frame-0003.png"})
            writeFile(QString("samples/beta/") + file, file);
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }

    // Creates missing parent folders first. The ASSERT leaves only this helper, so a caller
    // continues after a failed write.
    void writeFile(const QString& relative, const std::string& bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        ASSERT_TRUE(TextFile::writeAtomic(path(relative), bytes));
    }

    // Gives the script's exit code, or -1 when bash could not be started or crashed. The wait has
    // no time limit.
    int run(const QString& list = "samples/SAMPLES") const
    {
        QProcess process;
        process.start("bash", {copySamples, path(list), path("app/games")});
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    // Every file below the folder, as relative paths in name order.
    QStringList files(const QString& relative) const
    {
        QStringList found;
        QDirIterator it(path(relative), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(path(relative)).relativeFilePath(it.next());
        // QDirIterator promises no order, so the names are sorted to compare with lists written in
        // name order.
        found.sort();
        return found;
    }

    QTemporaryDir dir;
};

const QStringList copiedSamples = {"alpha/code.txt", "alpha/icon.bmp", "alpha/prop.qzd",
                                   "beta/back.jpg",  "beta/ball.spb",  "beta/ball.spr",
                                   "beta/code.txt",  "beta/field.map", "beta/icon.bmp",
                                   "beta/prop.qzd"};

TEST_F(CopySamplesTest, AMissingOrEmptyGamesFolderGetsTheListedSamplesWithoutTestFiles)
{
    for (const bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists ? "empty games folder" : "no games folder");
        // The first round has filled the folder, so it is cleared before each one; removing a
        // folder that does not exist counts as success.
        ASSERT_TRUE(QDir(path("app")).removeRecursively());
        if (folderExists)
            QDir().mkpath(path("app/games"));
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(files("app/games"), copiedSamples);
    }
}

TEST_F(CopySamplesTest, AGamesFolderThatHoldsAnythingIsLeftAlone)
{
    // The script has to notice a subfolder, a plain file and a hidden file alike. Finding one is
    // no error: it still exits with 0.
    const struct {
        const char* name;
        QString entry;
    } cases[] = {
        {"a game", "app/games/00000001/prop.qzd"},
        {"a plain file", "app/games/level.map"},
        {"a hidden file", "app/games/.keep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(path("app")).removeRecursively());
        writeFile(c.entry, "the user's\r\n");
        EXPECT_EQ(run(), 0);
        const QString entry = QDir(path("app/games")).relativeFilePath(path(c.entry));
        EXPECT_EQ(files("app/games"), QStringList{entry});
    }
}

TEST_F(CopySamplesTest, AListNamingAMissingSampleCopiesNothing)
{
    // The good name comes first, so the script passes only if it checks the whole list before it
    // copies anything.
    writeFile("samples/BROKEN", "alpha\r\nmissing\r\n");
    EXPECT_NE(run("samples/BROKEN"), 0);
    EXPECT_TRUE(files("app/games").isEmpty());
}

TEST(ShippedSamplesTest, EveryListedSampleExistsWithAnIcon)
{
    const GamePath::ProgramDirectoryScope programDirectory(QUAZEL_TEST_GAMES "/..");
    int samples = 0;
    for (const std::string& name : listedSamples()) {
        SCOPED_TRACE(name);
        ++samples;
        const QString folder = QString(QUAZEL_TEST_GAMES "/") + QString::fromStdString(name);
        EXPECT_TRUE(QFile::exists(folder + "/code.txt"));
        // An empty result means that no icon was found; the folder name is passed with a trailing
        // backslash.
        EXPECT_FALSE(gameIcon(GameInfo{"", "", name + "\\"}).isEmpty());
    }
    // An empty list would skip the loop and pass without checking anything.
    EXPECT_GT(samples, 0);
}

}  // namespace

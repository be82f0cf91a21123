// qzrun run on the game folders in tests/games: its output and exit code, and the same first
// parse error as parsing the same script in-process.
#include "editor/ScriptText.h"
#include "fakes/CaseName.h"
#include "fakes/RecordingRunHooks.h"
#include "language/QZLProgramExp.h"
#include "language/ScriptParse.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "tests/tools/QzrunGames.h"
#include "tests/tools/QzrunProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs qzrun as a separate process through runQzrun and compares its standard output, standard
// error and exit code with exact values. Exit code 0 goes with a parsed script, 1 with a parse
// error and 2 with arguments or a folder it cannot use. The parse-error fixtures are folders found
// on disk, and two parameterised tests run on each: one against the stored expected.txt, one
// against a parse of the same script in this process. The last test builds its own folders and
// links in a temporary directory.
std::string fileBytes(const QString& path)
{
    // ASSERT macros need a void function, so a failed read is recorded here and the caller goes on
    // with whatever bytes holds.
    std::string bytes;
    EXPECT_TRUE(TextFile::readAll(path, bytes)) << path.toStdString();
    return bytes;
}

// What qzrun prints for a parse-error text: UTF-8, CR LF as line feed, a final line feed.
std::string printedError(const std::string& errorText)
{
    std::string lines;
    for (char c : errorText)
        if (c != '\r')
            lines += c;
    return "parse error\n" + Cp1252::toUtf8(lines) + "\n";
}

std::string lastLine(std::string output)
{
    if (output.empty() || output.back() != '\n')
        return "";
    output.pop_back();
    return output.substr(output.rfind('\n') + 1);
}

// Sorted by name so that the cases keep a stable order. A missing folder gives an empty list here,
// not a failure.
std::vector<std::string> parseErrorFixtures()
{
    std::vector<std::string> names;
    const QDir folder(sampleGame("parse-errors"));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back("parse-errors/" + name.toStdString());
    return names;
}

TEST(QzrunTest, ValidGameParses)
{
    const QzrunResult result = runQzrun({sampleGame("parse-ok")});
    EXPECT_EQ(result.out, "parse ok\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(QzrunTest, EveryParseErrorFixtureIsFound)
{
    // A lower bound, so new fixtures need no change here, while a moved or emptied folder fails
    // instead of quietly leaving the parameterised tests with fewer cases.
    EXPECT_GE(parseErrorFixtures().size(), 6u);
}

class QzrunParseErrorTest : public testing::TestWithParam<std::string> {
protected:
    QString folder() const { return sampleGame(QString::fromStdString(GetParam())); }
};

TEST_P(QzrunParseErrorTest, PrintsExpectedOutput)
{
    const QzrunResult result = runQzrun({folder()});
    // Compared byte for byte, so expected.txt must hold line feeds alone and end with one.
    EXPECT_EQ(result.out, fileBytes(QDir(folder()).filePath("expected.txt")));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 1);
}

TEST_P(QzrunParseErrorTest, SameFirstErrorAsParsingInProcess)
{
    std::string code;
    ASSERT_TRUE(loadScriptText(QDir(folder()).filePath("code.txt"), code));
    // parseScript is not handed this object, yet the errors are read from it afterwards, so it
    // must exist before the parse.
    RecordingRunHooks hooks;
    SourceLines lines;
    QZLProgramExp program;
    ASSERT_FALSE(parseScript(code, lines, program));
    ASSERT_EQ(hooks.parseErrors.size(), 1u);
    const RecordingRunHooks::Report& error = hooks.parseErrors.front();

    const QzrunResult result = runQzrun({folder()});
    EXPECT_EQ(result.out, printedError(error.text));
    const std::string lineNumber = std::to_string(error.line);
    const std::string shownLines = lastLine(result.out);
    EXPECT_TRUE(shownLines == "(line " + lineNumber + ")" ||
                shownLines.starts_with("(lines " + lineNumber + "..."))
        << shownLines << " for line " << lineNumber;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, QzrunParseErrorTest, testing::ValuesIn(parseErrorFixtures()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Cuts "parse-errors/" off, since gtest does not allow a slash in a
                             // test name.
                             return caseName(info.param.substr(info.param.find('/') + 1));
                         });

TEST(QzrunTest, BadArgumentsAreUsageErrors)
{
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    const QString missingFolder = emptyFolder.filePath("no-such-game");
    // The usage line follows only where the argument list itself is wrong. In the last two rows
    // the list is well formed and the folder or its script fails later, so the message stands
    // alone.
    const struct {
        const char* name;
        QStringList arguments;
        std::string err;
    } cases[] = {
        {"no arguments", {}, "qzrun: no game folder given\n" + qzrunUsage},
        {"an unknown option", {"--speed", "3", sampleGame("parse-ok")},
         "qzrun: unknown option --speed\n" + qzrunUsage},
        {"an unknown option after the folder", {sampleGame("parse-ok"), "-x"},
         "qzrun: unknown option -x\n" + qzrunUsage},
        {"two folders", {sampleGame("parse-ok"), sampleGame("parse-ok")},
         "qzrun: more than one game folder given\n" + qzrunUsage},
        {"a missing folder", {missingFolder},
         "qzrun: game folder " + missingFolder.toStdString() + " not found\n"},
        {"a folder without code.txt", {emptyFolder.path()},
         "qzrun: cannot read " + emptyFolder.filePath("code.txt").toStdString() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QzrunResult result = runQzrun(c.arguments);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.exitCode, 2);
    }
}

// qzrun reads through the program's confinement: a code.txt or a game folder that is a link
// leading out of the folder that holds the game is not read, and nothing of it is quoted.
TEST(QzrunTest, ALinkLeadingOutOfTheGamesFolderIsNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    // The outside folder is a sibling of games, so a link to it leaves the folder that holds the
    // game.
    ASSERT_TRUE(root.mkpath("outside/game") && root.mkpath("games/linked-file"));
    ASSERT_TRUE(TextFile::writeAtomic(root.filePath("outside/game/code.txt"), "secret first line\r\n"));
    ASSERT_TRUE(QFile::link(root.filePath("outside/game/code.txt"), root.filePath("games/linked-file/code.txt")));
    ASSERT_TRUE(QFile::link(root.filePath("outside/game"), root.filePath("games/linked-folder")));
    for (const char* game : {"games/linked-file", "games/linked-folder"}) {
        SCOPED_TRACE(game);
        const QzrunResult result = runQzrun({root.filePath(game)});
        EXPECT_EQ(result.out, "");
        // The message names the path as given, not the link's target.
        EXPECT_EQ(result.err, "qzrun: cannot read " + QDir(root.filePath(game)).filePath("code.txt").toStdString() + "\n");
        EXPECT_EQ(result.exitCode, 2);
    }
    // The same script inside is read.
    ASSERT_TRUE(QFile::remove(root.filePath("games/linked-file/code.txt")));
    // The link had to be removed first, because QFile::copy does not overwrite an existing file.
    ASSERT_TRUE(QFile::copy(root.filePath("outside/game/code.txt"), root.filePath("games/linked-file/code.txt")));
    // The script does not parse, and the printed error quotes its text. This shows that the empty
    // output above came from the links, not from a script that would print nothing anyway.
    EXPECT_NE(runQzrun({root.filePath("games/linked-file")}).out.find("secret first line"), std::string::npos);
}

}  // namespace

// A real print through the system's printers to the PDF printer, its save dialog answered
// through the dialogs seam, read back with pdftotext and pdfinfo (Debian poppler-utils).
#include "editor/EditorWindow.h"
#include "editor/PrintForm.h"
#include "fakes/FullDisk.h"
#include "platform/QtPrinters.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace {

class PrintToPdfTest : public EditorWindowTest {
protected:
    // The members are set before this body runs, so previous already holds the printers in use
    // before system takes their place. The destructor's body runs before system is destroyed, so
    // the program is not left pointing at a printer object that is gone.
    PrintToPdfTest() { setPrinters(&system); }
    ~PrintToPdfTest() override { setPrinters(previous); }

    // Print, Ok in the printer dialog, the save dialog answered with file (or cancelled).
    void printTo(const QString& file)
    {
        // The answer is queued before the click that asks for it. With an empty name nothing is
        // added, and a save dialog that finds no answer queued is cancelled.
        if (!file.isEmpty())
            dialogs.savedAs.push_back(file);
        // The click on the print button does not return until the printer dialog closes, so its
        // answer is set up first. The timer fires in the dialog's own event loop, once it is the
        // active modal window.
        QTimer::singleShot(0, [] {
            if (auto* form = qobject_cast<PrintForm*>(QApplication::activeModalWidget()))
                form->findChild<QPushButton*>("Ok")->click();
        });
        control<QToolButton>("PrintButton")->click();
    }

    // What a poppler tool says about file; fails the test when the tool is missing.
    static QString poppler(const QString& tool, const QStringList& arguments)
    {
        QProcess run;
        run.start(tool, arguments);
        // waitForFinished is false for a tool that could not start as well as for one that takes
        // over 30 seconds. ADD_FAILURE is used because a fatal assertion cannot stand in a
        // function that returns a value; the caller goes on with an empty string.
        if (!run.waitForFinished(30000) || run.exitCode() != 0) {
            ADD_FAILURE() << tool.toStdString() << " did not run (Debian package poppler-utils)";
            return {};
        }
        return QString::fromUtf8(run.readAllStandardOutput());
    }
    static QStringList textLines(const QString& file)
    {
        // "-layout" keeps the indentation and "-" sends the text to standard output. pdftotext
        // puts a form feed after each page; left in, it would stick to the first line of the next
        // page. "states\n\f" becomes "states" and an empty entry, which is dropped below.
        QString text = poppler("pdftotext", {"-layout", file, "-"});
        text.remove(QLatin1Char('\f'));
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line.remove(QRegularExpression(QStringLiteral("\\s+$")));
        // Empty lines at the end are dropped, so a comparison with these lines says nothing about
        // blank lines that end a script.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static int pages(const QString& file)
    {
        const QRegularExpressionMatch pagesLine =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler("pdfinfo", {file}));
        // -1 equals no page count a test expects, so a missing "Pages:" line fails the comparison.
        return pagesLine.hasMatch() ? pagesLine.captured(1).toInt() : -1;
    }

    Printers* previous = &printers();
    QtPrinters system;
};

TEST_F(PrintToPdfTest, TheFilesTextIsTheScriptsLinesInOrder)
{
    open("states\r\nbegin\r\n{\r\ninitialize\r\n{\r\nmoveleft me 1\r\n}\r\n}\r\n");
    ASSERT_EQ(system.deviceNames().last(), "Print to PDF");
    printTo(game.path("out.pdf"));
    EXPECT_TRUE(dialogs.messages.empty());
    // One entry means one save dialog, which suggests code.pdf in the game's folder although the
    // answer names another file.
    EXPECT_EQ(dialogs.suggestions, std::vector<QString>{game.gameFile("code.pdf")});
    // The expected lines come from runText(), not from the text opened, because the editor indents
    // the script. Its final line break leaves an empty last entry after the split, which is
    // removed to match textLines.
    QStringList script = QString::fromStdString(editor->runText()).split("\r\n");
    script.removeLast();
    EXPECT_EQ(textLines(game.path("out.pdf")), script);
    EXPECT_EQ(pages(game.path("out.pdf")), 1);
}

TEST_F(PrintToPdfTest, ALongScriptRunsOnOverPagesAndAnEmptyOnePrintsOneEmptyPage)
{
    // 150 lines on 3 full pages mean that a page holds 50 to 74 lines, so a change of font or
    // margins can change the count. An empty script still gives one page, whose text is no lines
    // at all.
    const struct {
        const char* name;
        int lines;
        int pages;
    } cases[] = {
        {"an empty script", 0, 1},
        {"150 lines", 150, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        QStringList script;
        for (int line = 1; line <= c.lines; ++line) {
            file += "line " + std::to_string(line) + "\r\n";
            script.append(QStringLiteral("line %1").arg(line));
        }
        open(file);
        QFile::remove(game.path("out.pdf"));  // else the save dialog asks before replacing it
        printTo(game.path("out.pdf"));
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(textLines(game.path("out.pdf")), script);
        EXPECT_EQ(pages(game.path("out.pdf")), c.pages);
    }
}

TEST_F(PrintToPdfTest, CancelInTheSaveDialogPrintsNothingAndAFileThatCannotBeWrittenIsSaid)
{
    const struct {
        const char* name;
        QString file;
        std::vector<std::string> messages;
    } cases[] = {
        {"Cancel in the save dialog", "", {}},
        {"a folder that is not there", "/nonexistent-folder/out.pdf",
         {"I couldn't write the PDF file /nonexistent-folder/out.pdf!  Nothing was printed, and any file there is "
          "unchanged.  The folder is missing."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("states\r\n");
        // The recorded messages last through the whole test, so each case starts with none.
        dialogs.messages.clear();
        printTo(c.file);
        EXPECT_EQ(dialogs.messages, c.messages);
        // Neither the file asked for in other tests nor the suggested one may appear, whether the
        // user cancelled or the write failed.
        EXPECT_FALSE(QFileInfo::exists(game.path("out.pdf")));
        EXPECT_FALSE(QFileInfo::exists(game.gameFile("code.pdf")));
        EXPECT_TRUE(editor->isEnabled());
        EXPECT_TRUE(control<QWidget>("Toolbar1")->isVisible());
        EXPECT_TRUE(control<QWidget>("Toolbar2")->isVisible());
    }
}

// The save dialog's name as the platform's save dialogs take it: ".pdf" added to a name
// without an extension, and a question before a file is replaced (No: another name).
TEST_F(PrintToPdfTest, ANameGetsItsExtensionAndAFileIsReplacedOnlyWhenTheUserSaysSo)
{
    using Answer = Dialogs::Answer;
    // The question names the file without its folder.
    const std::string question = "old.pdf already exists.\r\nDo you want to replace it?";
    // The extension is added before the check for an existing file: "old" becomes "old.pdf", which
    // exists, so the question comes. Checked the other way round, "old" would not be found and
    // old.pdf would be replaced unasked. "out.txt" has an extension and stays as typed.
    const struct {
        const char* name;
        std::vector<QString> typed;  // one save dialog each; Cancel in the one after them
        std::vector<Answer> answers;
        int saveDialogs;
        QString written;  // the PDF printed, or "" for none
        std::vector<std::string> asked;
        bool oldKept;
    } cases[] = {
        {"a name without an extension", {"out"}, {}, 1, "out.pdf", {}, true},
        {"a name with another extension", {"out.txt"}, {}, 1, "out.txt", {}, true},
        {"an existing file, replaced", {"old.pdf"}, {Answer::Yes}, 1, "old.pdf", {question}, false},
        {"an existing file found by the extension added", {"old"}, {Answer::Yes}, 1, "old.pdf", {question},
         false},
        {"an existing file kept, another name", {"old.pdf", "new"}, {Answer::No}, 2, "new.pdf", {question}, true},
        {"an existing file kept, then Cancel", {"old"}, {Answer::No}, 2, "", {question}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("states\r\n");
        const std::string oldBytes = "not yet replaced";
        // Written anew for each case, since a case answered with Yes replaces it.
        ASSERT_TRUE(TextFile::writeAtomic(game.path("old.pdf"), oldBytes));
        dialogs.messages.clear();
        dialogs.suggestions.clear();
        for (const QString& name : c.typed)
            dialogs.savedAs.push_back(game.path(name));
        dialogs.answers.assign(c.answers.begin(), c.answers.end());
        // The names are queued already, so nothing is added here. When they run out, the next save
        // dialog is cancelled: "old" answered with No leads to a second dialog and no file.
        printTo("");
        EXPECT_EQ(dialogs.messages, c.asked);
        // Every queued name must have been used, so no save dialog was left out.
        EXPECT_EQ(dialogs.savedAs.size(), 0u);
        EXPECT_EQ(dialogs.suggestions.size(), std::size_t(c.saveDialogs)) << "No asks for another name";
        if (c.saveDialogs > 1) {
            EXPECT_EQ(dialogs.suggestions[1], game.path("old.pdf")) << "starting at the file kept";
        }
        if (!c.written.isEmpty()) {
            EXPECT_EQ(textLines(game.path(c.written)), QStringList{"states"});
        }
        EXPECT_FALSE(QFileInfo::exists(game.path("out"))) << "never a file without the extension";
        EXPECT_FALSE(QFileInfo::exists(game.path("new")));
        std::string now;
        ASSERT_TRUE(TextFile::readAll(game.path("old.pdf"), now));
        EXPECT_EQ(now == oldBytes, c.oldKept);
        // A file left over would make the next case that prints to the same name ask a question it
        // does not expect.
        for (const char* made : {"out.pdf", "out.txt", "new.pdf"})
            QFile::remove(game.path(made));
    }
}

TEST_F(PrintToPdfTest, AFailedWriteKeepsWhatWasThere)
{
    open("states\r\n");
    QDir(game.path("")).mkpath("taken/inside");  // a folder cannot be replaced by the file
    printTo(game.path("taken"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The inner folder is what is checked, because clearing the way for the file would have
    // removed it along with its parent.
    EXPECT_TRUE(QFileInfo(game.path("taken/inside")).isDir());
}

TEST_F(PrintToPdfTest, AFullDiskPrintsNothingAndSaysSo)
{
    open("states\r\n");
    {
        // The block ends the life of full right after the print, so the checks below run without
        // it.
        FullDisk full;
        printTo(game.path("out.pdf"));
    }
    // The sentence is the one for a missing folder; only the reason at its end differs.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"I couldn't write the PDF file " + game.path("out.pdf").toStdString()
                                                         + "!  Nothing was printed, and any file there is unchanged.  "
                                                           "The disk is full."});
    EXPECT_FALSE(QFileInfo::exists(game.path("out.pdf")));
}

}  // namespace

// A real print through the system's printers to the PDF printer, its save dialog answered
// through the dialogs seam, read back with pdftotext and pdfinfo (Debian poppler-utils).
#include "editor/EditorWindow.h"
#include "editor/PrintForm.h"
#include "fakes/FullDisk.h"
#include "platform/QtPrinters.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDir>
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
    PrintToPdfTest() { setPrinters(&system); }
    ~PrintToPdfTest() override { setPrinters(previous); }

    // Print, Ok in the printer dialog, the save dialog answered with file (or cancelled).
    void printTo(const QString& file)
    {
        if (!file.isEmpty())
            dialogs.savedAs.push_back(file);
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
        if (!run.waitForFinished(30000) || run.exitCode() != 0) {
            ADD_FAILURE() << tool.toStdString() << " did not run (Debian package poppler-utils)";
            return {};
        }
        return QString::fromUtf8(run.readAllStandardOutput());
    }
    static QStringList textLines(const QString& file)
    {
        QString text = poppler("pdftotext", {"-layout", file, "-"});
        text.remove(QLatin1Char('\f'));
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line.remove(QRegularExpression(QStringLiteral("\\s+$")));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static int pages(const QString& file)
    {
        const QRegularExpressionMatch pagesLine =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler("pdfinfo", {file}));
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
    EXPECT_EQ(dialogs.suggestions, std::vector<QString>{game.gameFile("code.pdf")});
    QStringList script = QString::fromStdString(editor->runText()).split("\r\n");
    script.removeLast();
    EXPECT_EQ(textLines(game.path("out.pdf")), script);
    EXPECT_EQ(pages(game.path("out.pdf")), 1);
}

TEST_F(PrintToPdfTest, ALongScriptRunsOnOverPagesAndAnEmptyOnePrintsOneEmptyPage)
{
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
        dialogs.messages.clear();
        printTo(c.file);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_FALSE(QFileInfo::exists(game.path("out.pdf")));
        EXPECT_FALSE(QFileInfo::exists(game.gameFile("code.pdf")));
        EXPECT_TRUE(editor->isEnabled());
        EXPECT_TRUE(control<QWidget>("Toolbar1")->isVisible());
        EXPECT_TRUE(control<QWidget>("Toolbar2")->isVisible());
    }
}

TEST_F(PrintToPdfTest, AFailedWriteKeepsWhatWasThere)
{
    open("states\r\n");
    QDir(game.path("")).mkpath("taken/inside");  // a folder cannot be replaced by the file
    printTo(game.path("taken"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(QFileInfo(game.path("taken/inside")).isDir());
}

TEST_F(PrintToPdfTest, AFullDiskPrintsNothingAndSaysSo)
{
    open("states\r\n");
    {
        FullDisk full;
        printTo(game.path("out.pdf"));
    }
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"I couldn't write the PDF file " + game.path("out.pdf").toStdString()
                                                         + "!  Nothing was printed, and any file there is unchanged.  "
                                                           "The disk is full."});
    EXPECT_FALSE(QFileInfo::exists(game.path("out.pdf")));
}

}  // namespace

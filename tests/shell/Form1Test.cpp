// The parser's test window: a long script file read whole, the first parse error in the
// parse-error window without any error stop, an unreadable file, and Gotoline.
#include "fakes/ParseErrorGames.h"
#include "fakes/ParseScript.h"
#include "fakes/RecordingDialogs.h"
#include "fakes/RecordingSeams.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"
#include "platform/Forms.h"
#include "runtime/QZ.h"
#include "runtime/QZInterpreter.h"
#include "shell/Form1.h"
#include "shell/ParseError.h"
#include "shell/ParserTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <climits>

namespace {

// A script of `count` lines (at least 8) that parses: one state whose LOOP block moves.
std::vector<std::string> longScript(int count)
{
    std::vector<std::string> lines = {"program{", "states{", "begin{", "loop{"};
    while (int(lines.size()) < count - 4)
        lines.push_back("moveleft me 1");
    for (const char* end : {"}loop", "}begin", "}states", "}program"})
        lines.push_back(end);
    return lines;
}

// Ends each line, the last included, with CR LF and returns the full path. The QFile closes as it
// goes out of scope, so the bytes are on disk before a caller parses them. A second call for the
// same folder replaces script.txt. The open is checked with EXPECT because gtest's ASSERT cannot
// be used in a function that returns a value.
QString writeFile(const QTemporaryDir& folder, const std::vector<std::string>& lines)
{
    const QString path = folder.filePath(QStringLiteral("script.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : lines)
        file.write((line + "\r\n").c_str());
    return path;
}

// The window's parse with everything an error stop would touch recorded.
struct Form1Run {
    // The order of these members matters: the fakes are constructed before the window and
    // destroyed after it, so the window has them in place for its whole life.
    RecordingDialogs dialogs;
    RecordingSeams seams;
    Form1 window;
    // Initialised before the constructor's body runs, so it holds the value from before the run
    // and the destructor can put it back.
    const int spyModeBefore = QZ::spyMode;

    Form1Run()
    {
        QZ::spyMode = 1;  // as in the workbench, where an error stop shows the editor
        seams.editor.visible = true;
    }
    ~Form1Run()
    {
        QZ::spyMode = spyModeBefore;
        // The error window belongs to Forms, not to this struct, and would stay loaded into the
        // next run, where isLoaded is what tells a failed parse from a good one. Sending the
        // DeferredDelete events carries out pending deleteLater calls now, without an event loop.
        Forms::unload<ParseError>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void parse(const QString& path)
    {
        // Fills in the file name as a user would, then calls the click handler directly. The parse
        // is over when this returns, so the tests check at once without waiting for events.
        window.filename->setText(path);
        window.Parse_Click();
    }
};

TEST(Form1Test, ControlsAsLoaded)
{
    Form1 window;
    EXPECT_EQ(window.windowTitle(), "Form1");
    EXPECT_EQ(window.size(), QSize(353, 291));
    EXPECT_EQ(window.Parse->text(), "&Parse");
    EXPECT_EQ(window.Command1->text(), "Gotoline");
    EXPECT_EQ(window.filename->geometry(), QRect(24, 208, 241, 25));
    EXPECT_EQ(window.Parse->geometry(), QRect(208, 240, 89, 41));
    EXPECT_EQ(window.Text1->geometry(), QRect(16, 16, 217, 129));
    EXPECT_EQ(window.Command1->geometry(), QRect(256, 72, 65, 57));
    // The tab order: the four controls as the focus chain meets them from filename on.
    const std::vector<QWidget*> controls = {window.filename, window.Parse, window.Text1,
                                            window.Command1};
    // The focus chain is a ring that also passes through widgets other than these four. The walk
    // keeps just the listed ones and ends when it is back at filename; it has to test after the
    // first step, since it starts where it ends.
    std::vector<QWidget*> chain;
    QWidget* next = window.filename;
    do {
        if (std::find(controls.begin(), controls.end(), next) != controls.end())
            chain.push_back(next);
        next = next->nextInFocusChain();
    } while (next != window.filename);
    EXPECT_EQ(chain, controls);
}

TEST(Form1Test, AFileOfFifteenHundredLinesIsReadWholeAndParses)
{
    QTemporaryDir folder;
    const QString path = writeFile(folder, longScript(1500));

    // Reads the file without a window first, to check the line table itself. 2002 is twice 1001,
    // the number of the first line that did not fit.
    SourceLines lines;
    std::string text;
    ASSERT_TRUE(ParserTest::readScriptFile(path, lines, text));
    EXPECT_EQ(lines.upperBound(), 2002);  // line 1001 doubled the 1000 slots
    EXPECT_EQ(lines(1001), "moveleft me 1");
    // Lines count from 1, so the last of 1500 is at 1500. Slot 1501 lies within the bound of 2002
    // but was not filled, and reads as an empty string.
    EXPECT_EQ(lines(1500), "}program");
    EXPECT_EQ(lines(1501), "");

    Form1Run run;
    run.parse(path);
    const QString shown = run.window.Text1->toPlainText();
    // 1500 breaks and not 1499, because the last line is followed by one too.
    EXPECT_EQ(shown.count('\n'), 1500);
    EXPECT_TRUE(shown.startsWith("program{\nstates{\n"));
    EXPECT_TRUE(shown.endsWith("}states\n}program\n"));
    EXPECT_FALSE(Forms::isLoaded<ParseError>());
    EXPECT_TRUE(run.dialogs.messages.empty());
}

TEST(Form1Test, TheFirstParseErrorShowsInTheParseErrorWindowOnly)
{
    for (const char* game : {"unknown-word", "misspelt-event", "if-without-end", "windows-1252"}) {
        // A new run for each game, so that an error window left by the game before cannot satisfy
        // the check for this one.
        Form1Run run;
        runState().reset();
        run.parse(parseErrorGameFile(game, "code.txt"));
        // Checked before Forms::get, which loads a form that is not there yet and would hide that
        // no error window was opened.
        ASSERT_TRUE(Forms::isLoaded<ParseError>()) << game;
        const ParseError& errorWindow = Forms::get<ParseError>();
        EXPECT_TRUE(errorWindow.isVisible()) << game;
        EXPECT_EQ(errorWindow.ErrorText->toPlainText(), expectedParseErrorText(game)) << game;
        // No error stop: the editor neither shown nor moved, no game window closed, the
        // run's error left as it was.
        EXPECT_TRUE(run.seams.editor.calls.empty()) << game;
        EXPECT_TRUE(run.seams.gameView.calls.empty()) << game;
        EXPECT_TRUE(run.seams.parseError.shown.empty()) << game;
        EXPECT_EQ(runState().lastErrorLine, 0) << game;
        EXPECT_EQ(runState().lastErrorMessage, "") << game;
        EXPECT_TRUE(run.dialogs.messages.empty()) << game;
    }
}

// The raw lines are cleaned as a game's are: a TAB stays part of its line.
TEST(Form1Test, TheFileParsesAsTheSameScriptWouldInAGame)
{
    // The cases put a TAB before the first word, before a later word behind a line in capitals
    // with a comment, and after the last argument. No outcome is written down here: the game's own
    // parse of the same lines decides what the window must do.
    const std::vector<std::vector<std::string>> scripts = {
        {"\tprogram{", "}program"},
        {"PROGRAM{ ; the whole game", "\tstates{", "}states", "}program"},
        {"program{", "states{", "begin{", "loop{", "moveleft me 1\t", "}loop", "}begin", "}states",
         "}program"},
    };
    for (const std::vector<std::string>& script : scripts) {
        QTemporaryDir folder;
        const ParseOutcome inAGame = parseScriptLines(script);
        Form1Run run;
        run.parse(writeFile(folder, script));
        // Works in both directions: a script the game accepts must open no error window, and one
        // it rejects must open it. The texts are compared only in the second case, after the
        // game's bytes are converted to what a window shows.
        ASSERT_EQ(Forms::isLoaded<ParseError>(), !inAGame.ok) << script.front();
        if (!inAGame.ok) {
            EXPECT_EQ(Forms::get<ParseError>().ErrorText->toPlainText(),
                      Cp1252::toShownText(inAGame.text)) << script.front();
        }
    }
}

TEST(Form1Test, ASecondParseShowsItsOwnErrorInAFreshWindow)
{
    QTemporaryDir folder;
    std::vector<std::string> lines = longScript(12);
    lines[5] = "jump me 1";
    lines[7] = "fly me 2";
    Form1Run run;
    // Leaves the error window loaded with another game's error, which the second parse must
    // replace.
    run.parse(parseErrorGameFile("unknown-word", "code.txt"));
    run.parse(writeFile(folder, lines));
    EXPECT_EQ(Forms::get<ParseError>().ErrorText->toPlainText(),
              "This instruction begins with \"jump\", which is a word I do not understand here.  "
              "Maybe you mistyped something, or it is in the wrong place.\n\n   jump me 1\n\n(line 6)");
}

TEST(Form1Test, AFileThatCannotBeReadIsNamedAndNothingChanges)
{
    QTemporaryDir folder;
    const std::string missing = folder.filePath("missing.txt").toStdString();
    // Two ways to fail: a path with nothing behind it, and a path that exists but is a folder.
    const std::vector<std::string> unreadable = {missing, folder.path().toStdString()};
    for (const std::string& name : unreadable) {
        Form1Run run;
        // Text from before, to show that a failed read does not clear or replace it.
        run.window.Text1->setPlainText("what was there");
        run.parse(QString::fromStdString(name));
        EXPECT_EQ(run.dialogs.messages, std::vector<std::string>{"I can't read the file " + name + "!"});
        EXPECT_EQ(run.window.Text1->toPlainText(), "what was there");
        EXPECT_FALSE(Forms::isLoaded<ParseError>());
    }
}

TEST(Form1Test, GotolinePutsTheCaretAtTheStartOfTheLine)
{
    const QString fiveLines = "program{\nstates{\n  begin{\n}states\n}program\n";
    struct Case {
        const char* answer;
        int caret;  // -1: where it was
    } cases[] = {
        {"1", 0},
        {"3", 17},
        {"5", 34},
        {"9", int(fiveLines.size())},  // past the last line: the end of the text
        {"0", 0},
        {"-4", 0},
        {" 2 ", 9},
        {"+2", 9},
        {"99999999999", int(fiveLines.size())},
        {"-99999999999", 0},
        {"abc", -1},
        {"2.5", -1},
        {"2x", -1},
        {"-", -1},
        {"", -1},  // Cancel
    };
    for (const Case& c : cases) {
        Form1Run run;
        run.window.show();
        run.window.activateWindow();
        // A widget has the focus only while its window is active, so without this wait the last
        // check could fail for a reason unrelated to Gotoline.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&run.window));
        run.window.Text1->setPlainText(fiveLines);
        QTextCursor caret = run.window.Text1->textCursor();
        // Position 3 is no line's start, so a caret left alone cannot be mistaken for one that was
        // moved.
        caret.setPosition(3);
        run.window.Text1->setTextCursor(caret);
        // Takes the focus off Text1. If it has the focus afterwards, the command put it there,
        // which it must do only when the answer was a number.
        run.window.filename->setFocus();
        // The answer has to be queued before the click, because the prompt is answered inside the
        // handler.
        run.dialogs.typed.push_back(c.answer);
        run.window.Command1_Click();
        EXPECT_EQ(run.dialogs.prompts, std::vector<std::string>{"line number"}) << c.answer;
        EXPECT_EQ(run.window.Text1->textCursor().position(), c.caret < 0 ? 3 : c.caret) << c.answer;
        EXPECT_EQ(run.window.Text1->hasFocus(), c.caret >= 0) << c.answer;
    }
}

TEST(Form1Test, LineNumbersBeyondThirtyTwoBitsAreHeldAtTheRangesEnd)
{
    // One past either end would not fit an int. 2147483647 and -2147483648 are the ends themselves
    // and come back unchanged, while 2147483648 is held at INT_MAX.
    EXPECT_EQ(ParserTest::lineNumber("2147483647"), INT_MAX);
    EXPECT_EQ(ParserTest::lineNumber("2147483648"), INT_MAX);
    EXPECT_EQ(ParserTest::lineNumber("-2147483648"), INT_MIN);
    // Leading zeros do not make it octal, which would give 10. A space between digits makes the
    // answer no number, although spaces around it are accepted, as " 2 " above shows.
    EXPECT_EQ(ParserTest::lineNumber("00012"), 12);
    EXPECT_EQ(ParserTest::lineNumber("1 2"), std::nullopt);
}

}  // namespace

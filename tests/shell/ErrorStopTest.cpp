// A run that ends in an error, in the real windows: the parse-error window with its
// double-click, the run-time error's message box, and the error stop at the line.
#include "editor/ScriptText.h"
#include "fakes/ParseErrorGames.h"
#include "fakes/WindowRun.h"

#include <QFile>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> errorStopAt(int line)
{
    return {"show", "SetCursorPos " + std::to_string(line + 5) + " 1",
            "SetCursorPos " + std::to_string(line - 5) + " 1",
            "SetCursorPos " + std::to_string(line) + " 1", "activate"};
}

void doubleClick(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent click(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Delivered directly, so the handler has run when this returns.
    QCoreApplication::sendEvent(widget, &click);
}

TEST(ErrorStopTest, AParseErrorOpensParseErrorWithItsTextAndStopsAtItsLine)
{
    struct Case {
        const char* game;
        int line;
    } cases[] = {{"unknown-word", 6}, {"windows-1252", 7}};
    for (const Case& c : cases) {
        WindowRun run;
        std::string code;
        // A script that cannot be read ends the test here, since the checks below would then judge
        // an empty program.
        ASSERT_TRUE(loadScriptText(parseErrorGameFile(c.game, "code.txt"), code));
        run.startCode(code);
        ASSERT_TRUE(Forms::isLoaded<ParseError>()) << c.game;
        ParseError& window = Forms::get<ParseError>();
        EXPECT_TRUE(window.isVisible()) << c.game;
        EXPECT_EQ(window.windowTitle(), "ParseError");
        EXPECT_EQ(window.ErrorText->toPlainText(), expectedParseErrorText(c.game)) << c.game;
        EXPECT_EQ(runState().lastErrorLine, c.line) << c.game;
        EXPECT_EQ(run.editor.calls, errorStopAt(c.line)) << c.game;
        // The error came while parsing, so there is no run left, no game window was opened and the
        // message box stayed out of it.
        EXPECT_FALSE(run.context().InterpreterRunning()) << c.game;
        EXPECT_FALSE(Forms::isLoaded<GameWindow>()) << c.game;
        EXPECT_TRUE(run.dialogs.messages.empty()) << c.game;
    }
}

// The layout of a line of 100,000 characters took minutes: the window shows 1,000 and "...".
TEST(ErrorStopTest, AVeryLongLineIsCutInTheParseErrorWindow)
{
    WindowRun run;
    const std::string word(100000, 'w');
    run.start({"program{", "states{", "begin{", "initialize{", word, "}", "loop{", "}", "}begin",
               "}states", "classes{", "}classes", "}program"});
    ASSERT_TRUE(Forms::isLoaded<ParseError>());
    const QStringList lines = Forms::get<ParseError>().ErrorText->toPlainText().split('\n');
    // Ends the test before the lines are read by index.
    ASSERT_EQ(lines.size(), 5);
    const QString start = "This instruction begins with \"";
    // The opening words take 30 of the 1000 characters, which leaves 970 for the word; the dots
    // come on top.
    EXPECT_EQ(lines[0].toStdString(), (start + QString(1000 - start.size(), 'w') + "...").toStdString());
    // The indent of three blanks counts towards the 1000 as well, so 997 letters remain.
    EXPECT_EQ(lines[2].toStdString(), "   " + std::string(997, 'w') + "...");
    EXPECT_EQ(lines[4], "(line 5)");
}

TEST(ErrorStopTest, DoubleClickInParseErrorGoesToTheLineOnlyWhileTheEditorIsVisible)
{
    WindowRun run;
    run.start({"program{", "states{", "begin{", "initialize{", "frobnicate", "}", "}begin",
               "}states", "}program"});
    // A text edit takes its mouse events in the viewport, so the click is sent there and not to
    // the edit itself.
    QWidget* text = Forms::get<ParseError>().ErrorText->viewport();
    for (bool visible : {false, true}) {
        run.editor.visible = visible;
        // Starting the run has already recorded an error stop, which would otherwise be counted
        // with the click.
        run.editor.calls.clear();
        doubleClick(text);
        const std::vector<std::string> expected =
            visible ? std::vector<std::string>{"SetCursorPos 5 1", "activate"}
                    : std::vector<std::string>{};
        EXPECT_EQ(run.editor.calls, expected) << visible;
    }
}

TEST(ErrorStopTest, TheNextRunUnloadsParseError)
{
    WindowRun run;
    run.start({"frobnicate"});
    ASSERT_TRUE(Forms::isLoaded<ParseError>());
    // A program that parses, so the window can only be gone because the new run unloaded it, not
    // because a new error has yet to show.
    run.start({"program{", "states{", "begin{", "}begin", "}states", "}program"});
    EXPECT_FALSE(Forms::isLoaded<ParseError>());
}

TEST(ErrorStopTest, ARunTimeErrorShowsItsMessageAndEndsTheRun)
{
    WindowRun run;
    run.start({"program{", "states{", "begin{", "loop{", "set counter$b counter$nothing", "}",
               "}begin", "}states", "}program"});
    ASSERT_TRUE(run.playUntilStopped());
    EXPECT_EQ(run.dialogs.messages,
              std::vector<std::string>{"I don't know the value of counter$nothing yet!  Use SET "
                                       "to give it a value before you use it.\r\n(line 5)"});
    EXPECT_EQ(run.dialogs.titles, std::vector<std::string>{"Quazel"});
    EXPECT_FALSE(Forms::isLoaded<GameWindow>());
    // The same moves as after a parse error, here 10, 0 and 5.
    EXPECT_EQ(run.editor.calls, errorStopAt(5));
    // The workbench is back in its stopped state, ready for the next start.
    EXPECT_EQ(run.workbench.playToolTip, "Play and Test Game");
    EXPECT_TRUE(run.workbench.enabled[Workbench::PlayButton]);
}

}  // namespace

// The minibuffer in the editor window, offscreen, driven by keys: Ctrl+1 and Ctrl+S open the
// prompts, Enter and Escape in the box are consumed, the caret commands work from either
// box, and a character typed into the text closes the prompt before it goes in.
#include "editor/EditorWindow.h"
#include "editor/Minibuffer.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace {

class MinibufferWindowTest : public EditorWindowTest {
protected:
    QLineEdit* box() const { return control<QLineEdit>("Minibuffer"); }
    QString status() const { return control<QLabel>("ShowStatus")->text(); }

    // Open: the box shown with the focus, both toolbars hidden; closed: the other way round.
    void expectPromptOpen(bool open) const
    {
        // The focus is either in the box or in the text, never in both. After a found match
        // neither state fits, since the box is visible while the text has the focus; such a moment
        // needs its own checks.
        EXPECT_EQ(box()->isVisible(), open);
        EXPECT_EQ(box()->hasFocus(), open);
        EXPECT_EQ(view->hasFocus(), !open);
        EXPECT_EQ(control<QWidget>("Toolbar1")->isVisible(), !open);
        EXPECT_EQ(control<QWidget>("Toolbar2")->isVisible(), !open);
    }
};

std::string twentyLines()
{
    std::string text;
    for (int line = 1; line <= 20; ++line)
        text += "line" + std::to_string(line) + "\r\n";
    return text;
}

TEST_F(MinibufferWindowTest, CtrlOneTwelveAndEnterGoToLineTwelve)
{
    open(twentyLines());
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    expectPromptOpen(true);
    EXPECT_EQ(status(), "Goto Line:");
    QTest::keyClicks(box(), "12");
    QTest::keyClick(box(), Qt::Key_Return);
    expectPromptOpen(false);
    EXPECT_EQ(caret(), int(twentyLines().find("line12")));
    EXPECT_EQ(control<QLabel>("ShowCursorPos")->text(), "L:12, C:1");
    EXPECT_EQ(editor->runText(), twentyLines());  // neither Ctrl+1 nor Enter typed anything
    // Closing hides the box but leaves its text; the next prompt to open empties it.
    EXPECT_EQ(box()->text(), "12");
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(MinibufferWindowTest, EscapeInTheBoxClosesItWithoutMovingTheCaret)
{
    open(twentyLines());
    editor->SetCursorPos(3, 2, false);
    control<QToolButton>("Gotolinebutton")->click();
    expectPromptOpen(true);
    QTest::keyClicks(box(), "7");
    QTest::keyClick(box(), Qt::Key_Escape);
    expectPromptOpen(false);
    EXPECT_EQ(caret(), int(twentyLines().find("line3")) + 1);
    EXPECT_EQ(editor->runText(), twentyLines());
}

TEST_F(MinibufferWindowTest, AfterAFoundMatchATypedCharacterClosesThePromptAndGoesInAtTheCaret)
{
    open("move\r\nSprite\r\n");
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    expectPromptOpen(true);
    EXPECT_EQ(status().toStdString(), Minibuffer::searchPrompt);
    QTest::keyClicks(box(), "sPRITE");
    QTest::keyClick(box(), Qt::Key_Return);
    // "move" and its line break are 6 characters, so the match in the other case starts at 6.
    EXPECT_EQ(caret(), 6);
    EXPECT_TRUE(view->hasFocus());
    EXPECT_TRUE(box()->isVisible());  // the prompt stays for Ctrl+S
    // The key goes to the text, which has the focus after a match. The x lands in front of
    // "Sprite" and replaces nothing, so the match is marked by the caret alone and not by a
    // selection.
    QTest::keyClick(view, Qt::Key_X);
    expectPromptOpen(false);
    EXPECT_EQ(editor->runText(), "move\r\nxSprite\r\n");
}

TEST_F(MinibufferWindowTest, OpeningTheSearchPromptOverTheGoToLinePromptSwitchesAndEmptiesIt)
{
    open(twentyLines());
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClicks(box(), "12");
    // Over the line prompt Ctrl+S switches to the search prompt; the "12" in the box is dropped
    // and not searched for.
    QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);  // the menu's shortcut, from the box
    expectPromptOpen(true);
    EXPECT_EQ(status().toStdString(), Minibuffer::searchPrompt);
    EXPECT_EQ(box()->text(), "");
    QTest::keyClicks(box(), "line2");
    // The way back follows the same rule: "line2" is dropped unsearched and the box is empty
    // again.
    trigger("GotoLineMnu");
    EXPECT_EQ(status(), "Goto Line:");
    EXPECT_EQ(box()->text(), "");
}

TEST_F(MinibufferWindowTest, NotFoundKeepsTheFocusAndTextInTheBoxWhereTheCaretCommandsStillWork)
{
    open("abc\r\ndef\r\n");
    editor->SetCursorPos(2, 2, false);
    control<QToolButton>("SearchButton")->click();
    QTest::keyClicks(box(), "xyz");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Search string not found!"});
    expectPromptOpen(true);
    EXPECT_EQ(box()->text(), "xyz");
    EXPECT_EQ(caret(), 6);
    QTest::keyClick(box(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(caret(), 7);
    QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);  // not the box's select-all
    EXPECT_EQ(caret(), 5);
    QTest::keyClick(box(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(caret(), 0);
    EXPECT_EQ(box()->text(), "xyz");
    EXPECT_FALSE(box()->hasSelectedText());
    expectPromptOpen(true);
    EXPECT_EQ(editor->runText(), "abc\r\ndef\r\n");
}

TEST_F(MinibufferWindowTest, CtrlSStepsFromMatchToMatchAndEscapeInTheTextCloses)
{
    open("go\r\ngo\r\ngo\r\n");
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(box(), "GO");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(caret(), 4);
    // After a match the focus is in the text, so the further Ctrl+S go there. The matches are at
    // 0, 4 and 8, and the third search wraps to 0.
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(caret(), 8);
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(caret(), 0);
    // Escape closes the prompt from the text as well, and the caret stays on the last match.
    QTest::keyClick(view, Qt::Key_Escape);
    expectPromptOpen(false);
    EXPECT_EQ(caret(), 0);
    EXPECT_EQ(editor->runText(), "go\r\ngo\r\ngo\r\n");
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

// The editor window, offscreen, driven by key events: the menu shortcuts act on the text as
// the model does and the text box's own bindings for the same keys do not; Enter indents;
// the caption's "*"; closing hides.
#include "editor/EditorWindow.h"
#include "editor/HelpLineCases.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using CodeEditorTest = EditorWindowTest;

TEST_F(CodeEditorTest, CtrlKeysActOnTheTextAsTheModelDoes)
{
    const std::string text = "abc\r\nde\r\nfghij\r\n";
    const struct {
        const char* name;
        int row, col;
        Qt::Key key;
        std::string after;
        int caret;
    } cases[] = {
        {"Ctrl+P up", 2, 2, Qt::Key_P, text, 1},
        {"Ctrl+N down", 1, 2, Qt::Key_N, text, 6},
        {"Ctrl+B left", 2, 2, Qt::Key_B, text, 5},
        {"Ctrl+F right over the line break", 1, 4, Qt::Key_F, text, 5},
        {"Ctrl+A to the line's start, nothing selected", 2, 2, Qt::Key_A, text, 5},
        {"Ctrl+E to the line's end", 1, 1, Qt::Key_E, text, 3},
        {"Ctrl+D joins the lines", 1, 4, Qt::Key_D, "abcde\r\nfghij\r\n", 3},
        {"Ctrl+K cuts nothing", 1, 1, Qt::Key_K, text, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(text);
        editor->SetCursorPos(c.row, c.col, false);
        QTest::keyClick(view, c.key, Qt::ControlModifier);
        // Ctrl+K must leave the text whole, though Qt's text boxes delete to the line's end with
        // it on some platforms.
        EXPECT_EQ(editor->runText(), c.after);
        EXPECT_EQ(caret(), c.caret);
        // Select all is the usual meaning of Ctrl+A in a text box, so a selection here would show
        // that the view had acted as well.
        EXPECT_FALSE(view->textCursor().hasSelection());
    }
}

// Two typed characters are two undo steps, so the first Ctrl+Z takes back the y and leaves the x.
TEST_F(CodeEditorTest, CtrlZUndoesOneChangeAlsoAfterCtrlAlone)
{
    open("abc\r\n");
    QTest::keyClick(view, Qt::Key_X);
    QTest::keyClick(view, Qt::Key_Y);
    EXPECT_EQ(editor->runText(), "xyabc\r\n");
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->runText(), "xabc\r\n");
    // Pressing and releasing Ctrl by itself must neither record a step nor break off the undoing:
    // the next Ctrl+Z has to go on to the x.
    QTest::keyPress(view, Qt::Key_Control);
    QTest::keyRelease(view, Qt::Key_Control);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->runText(), "abc\r\n");
    // With both characters undone nothing is left to undo, so loading the file has not become a
    // step of its own.
    EXPECT_FALSE(editor->findChild<QToolButton*>(QStringLiteral("UndoButton"))->isEnabled());
}

TEST_F(CodeEditorTest, EnterAfterABraceIndentsTheNewLine)
{
    open("  a{\r\nb\r\n");
    // Loading indents already: the two spaces before "a{" are one level and the brace adds
    // another, so b gets four spaces.
    ASSERT_EQ(editor->runText(), "  a{\r\n    b\r\n");
    // Column 5 is position 4, just after the brace.
    editor->SetCursorPos(1, 5, false);
    QTest::keyClick(view, Qt::Key_Return);
    QCoreApplication::processEvents();  // the Tab that Enter queues
    EXPECT_EQ(editor->runText(), "  a{\r\n    \r\n    b\r\n");
    // Four characters, the CR LF and four new spaces: 4 + 2 + 4 = 10.
    EXPECT_EQ(caret(), 10);
}

TEST_F(CodeEditorTest, TabReindentsAndIsNeverTyped)
{
    open("a{\r\nb\r\n");
    editor->SetCursorPos(2, 1, false);
    // Loading has already indented b, so Tab changes no text here and moves the caret from 4, the
    // line's start, to 6, its first character that is no space.
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(editor->runText(), "a{\r\n  b\r\n");
    EXPECT_EQ(caret(), 6);
    // Tab is also Qt's key for moving on to the next control, so the view has to keep it for
    // itself.
    EXPECT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(editor->runText(), "a{\r\n  b\r\n");
}

TEST_F(CodeEditorTest, CaptionGainsAStarOnAnEditAndLosesItOnSave)
{
    open("abc\r\n");
    EXPECT_EQ(editor->windowTitle(), "code.txt");
    QTest::keyClick(view, Qt::Key_X);
    EXPECT_EQ(editor->windowTitle(), "code.txt*");
    EXPECT_TRUE(editor->Unsaved());
    trigger("SaveMnu");
    EXPECT_EQ(editor->windowTitle(), "code.txt");
    EXPECT_FALSE(editor->Unsaved());
    std::string saved;
    // Reads the file back, as the star could go without the edited text having been written.
    ASSERT_TRUE(TextFile::readAll(game.gameFile("code.txt"), saved));
    EXPECT_EQ(saved, "xabc\r\n");
}

// The text box's plain text turns U+00A0 into a blank; the script keeps its byte 0xA0.
TEST_F(CodeEditorTest, ANonBreakingSpaceSurvivesAnEditAndASave)
{
    const std::string line = "set text$a \"x\xA0y\" ;\xA0note";
    open(line + "\r\n\xA0\r\n");
    QTest::keyClick(view, Qt::Key_X);
    trigger("SaveMnu");
    std::string saved;
    ASSERT_TRUE(TextFile::readAll(game.gameFile("code.txt"), saved));
    EXPECT_EQ(saved, "x" + line + "\r\n\xA0\r\n");
    EXPECT_EQ(editor->runText(), saved);

    // The copy is compared with the converted model text and not with the view's plain text, in
    // which the non-breaking spaces would already be blanks.
    view->selectAll();
    trigger("CopyMnu");
    EXPECT_EQ(QApplication::clipboard()->text(), ViewText::fromModel(saved));
}

TEST_F(CodeEditorTest, WhatWindows1252CannotHoldBecomesAQuestionMark)
{
    open("");
    // One key event carries both characters: the first is not in Windows-1252 and becomes a
    // question mark, while the euro sign is there as byte 0x80.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ą€"));
    QCoreApplication::sendEvent(view, &typed);
    EXPECT_EQ(editor->runText(), "?\x80");
    // The pasted line feed comes in as CR LF. Of the four letters, the second is byte 0xF3 and the
    // w is plain; the other two have no byte and become question marks.
    QApplication::clipboard()->setText(QString::fromUtf8("\nżółw"));
    trigger("PasteMnu");
    EXPECT_EQ(editor->runText(), "?\x80\r\n?\xF3?w");
    EXPECT_EQ(editor->windowTitle(), "code.txt*");
}

TEST_F(CodeEditorTest, PositionAndHelpFollowTheCaretOnKeyRelease)
{
    open("x\r\n  moveleft me 1\r\n");
    editor->SetCursorPos(2, 5, false);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("ShowCursorPos"))->text(), "L:2, C:5");
    // keyClick sends a press and a release, and the release is what brings position and help up to
    // date.
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("ShowCursorPos"))->text(), "L:2, C:6");
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("ShowHelp"))->text(), "MOVELEFT <object> <amount>");
}

// "<A> <op> <B>" is no markup: the bar shows every form whole, in one line of its width.
TEST_F(CodeEditorTest, TheHelpBarShowsEveryFormAsPlainText)
{
    std::string text = "x";
    for (const HelpLineCase& c : helpLineCases)
        text += std::string("\r\n  ") + c.line;
    open(text);
    const auto* bar = editor->findChild<QLabel*>(QStringLiteral("ShowHelp"));
    int line = 2;
    for (const HelpLineCase& c : helpLineCases) {
        SCOPED_TRACE(c.line);
        editor->SetCursorPos(line++, 4, false);
        // Placing the caret is not enough for the help, which follows a key's release, so a real
        // key moves it one further.
        QTest::keyClick(view, Qt::Key_Right);
        ASSERT_EQ(bar->text(), c.help);
        EXPECT_EQ(bar->textFormat(), Qt::PlainText);
        const int shown = QFontMetrics(bar->font()).horizontalAdvance(bar->text());
        // A hint as wide as the text and its margins means the label lays it out in one line, with
        // nothing taken for markup.
        EXPECT_NEAR(bar->sizeHint().width(), shown + 2 * bar->margin(), 2);  // rounding only
        EXPECT_LE(shown, bar->contentsRect().width());
    }
}

TEST_F(CodeEditorTest, FindAndReplaceIsNotThereYet)
{
    open("");
    QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier);
    // The whole list is compared, so this has to be the only message.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Sorry, not implemented yet!"});
}

TEST_F(CodeEditorTest, ClosingOnlyHidesAndKeepsEverything)
{
    open("abc\r\n");
    QTest::keyClick(view, Qt::Key_X);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    // The same window is shown again without a load, so the typed x and the star must still be
    // there.
    editor->show();
    EXPECT_EQ(editor->runText(), "xabc\r\n");
    EXPECT_EQ(editor->windowTitle(), "code.txt*");
}

TEST_F(CodeEditorTest, AFailedLoadHidesTheWindow)
{
    // open() insists on a load that succeeds, so the window is made and shown by hand; it is
    // visible before the load and hidden after it.
    editor = std::make_unique<CodeEditor>();
    editor->show();
    EXPECT_FALSE(editor->LoadFile("games\\test\\missing.txt"));
    EXPECT_FALSE(editor->isVisible());
    // The caller learns of the failure from the return value alone; no message is shown.
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

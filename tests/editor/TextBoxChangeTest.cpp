// The editor's text follows each change the text box reports, not a copy of the whole box:
// after every kind of edit the script equals the box's text, the position display shows
// the box's caret, and undo walks back through the texts the keys left, in order.
#include "editor/EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The script as each key found it, when it differs from the one the last key found:
// the snapshots that key stores before it takes effect.
class KeyWitness : public QObject {
public:
    KeyWitness(const CodeEditor& editor) : editor(editor) {}
    std::vector<std::string> found;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const auto* key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e) : nullptr;
        const bool undo = key && key->key() == Qt::Key_Z && (key->modifiers() & Qt::ControlModifier);
        if (key && !undo && (found.empty() || found.back() != editor.runText()))
            found.push_back(editor.runText());
        return false;
    }

private:
    const CodeEditor& editor;
};

class TextBoxChangeTest : public EditorWindowTest {
protected:
    // The script as the box holds it, and the display the box's caret gives.
    void expectFollowsTheBox(const char* edit) const
    {
        SCOPED_TRACE(edit);
        EXPECT_EQ(editor->runText(), ViewText::toModel(ViewText::fromRawText(view->document()->toRawText())));
        const QTextCursor at = view->textCursor();
        const QString shown = QStringLiteral("L:%1, C:%2")
                                  .arg(at.block().blockNumber() + 1)
                                  .arg(at.selectionStart() - at.block().position() + 1);
        if (!at.hasSelection()) {
            EXPECT_EQ(control<QLabel>("ShowCursorPos")->text(), shown);
        }
    }
    void place(int row, int col) const { editor->SetCursorPos(row, col, false); }
};

TEST_F(TextBoxChangeTest, EveryKindOfEditKeepsTheScriptAsTheBoxHoldsIt)
{
    open("first line\r\n  second {\r\nthird\r\n");
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"a character in a line", [&] { place(2, 4); QTest::keyClick(view, Qt::Key_X); }},
        {"Backspace at a line's start joins the lines", [&] { place(3, 1); QTest::keyClick(view, Qt::Key_Backspace); }},
        {"Delete before a line break", [&] { place(1, 11); QTest::keyClick(view, Qt::Key_Delete); }},
        {"a selection over two lines replaced by a character",
         [&] {
             place(1, 3);
             QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
             QTest::keyClick(view, Qt::Key_Y);
         }},
        {"a paste of lines with a no-break space and a euro sign",
         [&] {
             QApplication::clipboard()->setText(QString::fromUtf8("p\u00A0q\n\u20AC\nr"));
             trigger("PasteMnu");
         }},
        {"Enter at the end of the text", [&] {
             editor->SetCursorPos(99, 99, false);
             QTest::keyClick(view, Qt::Key_Return);
             QCoreApplication::processEvents();  // the Tab that Enter queues
         }},
        {"characters at the very end", [&] { QTest::keyClicks(view, "end"); }},
        {"Backspace at the very start changes nothing", [&] { place(1, 1); QTest::keyClick(view, Qt::Key_Backspace); }},
        {"an input method's text", [&] {
             place(2, 2);
             QInputMethodEvent typed;
             typed.setCommitString(QString::fromUtf8("\u00E9\u0416"));
             QCoreApplication::sendEvent(view, &typed);
             QTest::keyClick(view, Qt::Key_Right);
         }},
        {"everything selected and replaced", [&] { view->selectAll(); QTest::keyClick(view, Qt::Key_Z); }},
        {"everything removed", [&] { view->selectAll(); QTest::keyClick(view, Qt::Key_Delete); }},
    };
    KeyWitness witness(*editor);
    view->installEventFilter(&witness);
    for (const auto& e : edits) {
        e.edit();
        expectFollowsTheBox(e.name);
    }
    view->removeEventFilter(&witness);
    EXPECT_EQ(editor->runText(), "");
    ASSERT_LE(witness.found.size(), std::size_t(UndoRing::ringSlots));
    for (auto text = witness.found.rbegin(); text != witness.found.rend(); ++text) {
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor->runText(), *text);
        expectFollowsTheBox("undo");
    }
}

}  // namespace

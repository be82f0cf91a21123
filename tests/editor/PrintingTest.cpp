// Printing from the editor window, offscreen: the printer dialog on fake printers, the
// window while a print runs and after it, and what a print that fails leaves behind.
#include "editor/EditorWindow.h"
#include "editor/PrintForm.h"
#include "fakes/FakePrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class PrintingTest : public EditorWindowTest {
protected:
    // The printer dialog, once it shows, is answered by answer.
    void whenPrintFormShows(std::function<void(PrintForm&)> answer)
    {
        // To be called before print(), whose click returns only when the dialog has closed; the
        // timer fires in the dialog's event loop. The lambda holds a copy of answer, since this
        // method has returned by then and a reference to its parameter would dangle.
        QTimer::singleShot(0, [answer] {
            auto* form = qobject_cast<PrintForm*>(QApplication::activeModalWidget());
            // With no printer dialog in front the test fails here, before answer gets a null form.
            if (form == nullptr) {
                ADD_FAILURE() << "the printer dialog is not shown";
                return;
            }
            answer(*form);
        });
    }
    void print() { control<QToolButton>("PrintButton")->click(); }

    static QComboBox& printerList(PrintForm& form) { return *form.findChild<QComboBox*>("PrinterList"); }
    static void click(PrintForm& form, const char* button) { form.findChild<QPushButton*>(button)->click(); }

    // The window takes input, with both toolbars shown and no busy pointer.
    void expectEditorAsBefore() const
    {
        EXPECT_TRUE(editor->isEnabled());
        EXPECT_TRUE(control<QWidget>("Toolbar1")->isVisible());
        EXPECT_TRUE(control<QWidget>("Toolbar2")->isVisible());
        // overrideCursor() is null only when every busy pointer set has been taken back, so one
        // restore too few shows here.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // The current printer is the middle one, so a list that simply starts at its first or last
    // entry fails.
    FakePrinters printers{{"Office", "Lab", "Hall"}, "Lab"};
};

TEST_F(PrintingTest, TheDialogListsThePrintersWithTheCurrentOneAndOkMakesTheChosenOneCurrent)
{
    open("states\r\n");
    whenPrintFormShows([](PrintForm& form) {
        EXPECT_EQ(form.windowTitle(), "Print");
        EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "Select Printer");
        QComboBox& list = printerList(form);
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(list.itemText(0), "Office");
        EXPECT_EQ(list.itemText(1), "Lab");
        EXPECT_EQ(list.itemText(2), "Hall");
        EXPECT_EQ(list.currentIndex(), 1);
        EXPECT_TRUE(form.findChild<QPushButton*>("Ok")->isDefault());
        list.setCurrentIndex(2);
        click(form, "Ok");
    });
    print();
    ASSERT_EQ(printers.documents.size(), 1u);
    EXPECT_EQ(printers.documents[0].printer, "Hall");
    EXPECT_EQ(printers.current, "Hall");

    // The second print depends on the first: the dialog must now open at Hall, because Ok made it
    // the current printer and not just the one for that document.
    whenPrintFormShows([](PrintForm& form) {
        EXPECT_EQ(printerList(form).currentText(), "Hall");
        QTest::keyClick(&form, Qt::Key_Return);  // Ok is the default button
    });
    trigger("PrintMnu");
    ASSERT_EQ(printers.documents.size(), 2u);
    EXPECT_EQ(printers.documents[1].printer, "Hall");
    expectEditorAsBefore();
}

TEST_F(PrintingTest, CancelEscAndTheCloseBoxPrintNothingAndChangeNothing)
{
    const struct {
        const char* name;
        std::function<void(PrintForm&)> close;
    } cases[] = {
        {"Cancel", [](PrintForm& form) { click(form, "Cancel"); }},
        {"Esc", [](PrintForm& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
        {"the close box", [](PrintForm& form) { form.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("states\r\n");
        const auto close = c.close;
        whenPrintFormShows([close](PrintForm& form) {
            // Another printer is picked before the dialog closes. Otherwise "Lab" would still be
            // current below even if a cancelled dialog kept its choice.
            printerList(form).setCurrentIndex(0);
            close(form);
        });
        print();
        EXPECT_TRUE(printers.documents.empty());
        EXPECT_EQ(printers.current, "Lab");
        EXPECT_TRUE(QZ::printCancelled);
        expectEditorAsBefore();
        // The status stays empty, unlike after a print that ran, which leaves "Printing..." in it.
        EXPECT_EQ(control<QLabel>("ShowStatus")->text(), "");
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(PrintingTest, WhilePrintingTheWindowIsBusyAndTheWholeTextGoesOutInTheEditorsFace)
{
    open("a{\r\nb\r\n}");
    const std::string text = editor->runText();
    // The editor has indented the b by two blanks and ended the last line with a break. The lines
    // expected on paper rest on this, so the test stops here if it is not so.
    ASSERT_EQ(text, "a{\r\n  b\r\n}\r\n");
    // These checks run inside the print, the only time the window is in this state; after it
    // everything is back.
    printers.whilePrinting = [this] {
        EXPECT_FALSE(editor->isEnabled());
        EXPECT_FALSE(control<QWidget>("Toolbar1")->isVisible());
        EXPECT_FALSE(control<QWidget>("Toolbar2")->isVisible());
        EXPECT_EQ(control<QLabel>("ShowStatus")->text(), "Printing...");
        // An assertion in a lambda leaves only the lambda, which is enough to keep the next line
        // from using a null pointer.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    };
    whenPrintFormShows([](PrintForm& form) { click(form, "Ok"); });
    print();
    ASSERT_EQ(printers.documents.size(), 1u);
    // Three line breaks cut the text into four entries, the last of them empty.
    EXPECT_EQ(printers.documents[0].lines, QStringList({"a{", "  b", "}", ""}));  // then one line break
    EXPECT_EQ(printers.documents[0].face, view->font().family());
    expectEditorAsBefore();
    EXPECT_EQ(control<QLabel>("ShowStatus")->text(), "Printing...");  // covered again
    EXPECT_EQ(editor->runText(), text);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PrintingTest, AnOpenPromptStaysOpenThroughAPrint)
{
    open("states\r\n");
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    whenPrintFormShows([](PrintForm& form) { click(form, "Ok"); });
    trigger("PrintMnu");
    // expectEditorAsBefore() does not fit here, as it wants the toolbars shown. Both a prompt and
    // a print hide them, and the end of the print must not bring them back while the prompt is
    // open; the status must be the prompt's again, not "Printing...".
    EXPECT_EQ(printers.documents.size(), 1u);
    EXPECT_TRUE(control<QWidget>("Minibuffer")->isVisible());
    EXPECT_FALSE(control<QWidget>("Toolbar1")->isVisible());
    EXPECT_TRUE(control<QLabel>("ShowStatus")->text().startsWith("Search For:"));
    EXPECT_TRUE(editor->isEnabled());
}

TEST_F(PrintingTest, APrintThatCannotStartOrFailsSaysSoAndLeavesTheEditorAsItWas)
{
    // With no printer at all the dialog still opens and takes Ok, and the message is the editor's
    // own. In the second case the text of the refusal is shown word for word.
    const struct {
        const char* name;
        QStringList installed;
        QString current;
        std::string refusal;
        std::string message;
    } cases[] = {
        {"no printer installed, none chosen", {}, "", "",
         "I can't print the script: no printer has been chosen!"},
        {"the platform refuses the document", {"Office"}, "Office", "The printer Office refused the script!",
         "The printer Office refused the script!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("states\r\n");
        // The typed x makes the script unsaved before the print, so the last check can tell
        // whether a failed print cleared that. The text to compare with is taken after it.
        QTest::keyClick(view, Qt::Key_X);
        const std::string text = editor->runText();
        // Made anew in each round, so no document or refusal carries over from one case to the
        // next.
        FakePrinters failing(c.installed, c.current);
        failing.refusal = c.refusal;
        dialogs.messages.clear();
        whenPrintFormShows([](PrintForm& form) { click(form, "Ok"); });
        print();
        EXPECT_TRUE(failing.documents.empty());
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
        expectEditorAsBefore();
        EXPECT_EQ(editor->runText(), text);
        EXPECT_TRUE(editor->Unsaved());
    }
}

}  // namespace

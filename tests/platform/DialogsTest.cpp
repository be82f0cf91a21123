// The dialogs seam: the installed dialogs receive every message, and without them
// messages go to standard error.
#include "platform/Dialogs.h"

#include "fakes/RecordingDialogs.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(DialogsTest, InstalledDialogsReceiveMessagesAndBeeps)
{
    RecordingDialogs recording;
    dialogs().messageBox("Hello");
    dialogs().messageBox("Saved.", "Map editor");
    dialogs().beep();
    EXPECT_EQ(recording.messages, (std::vector<std::string>{"Hello", "Saved."}));
    EXPECT_EQ(recording.titles, (std::vector<std::string>{"Quazel", "Map editor"}));
    EXPECT_EQ(recording.beeps, 1);
}

TEST(DialogsTest, WithoutInstalledDialogsMessagesGoToStandardError)
{
    { RecordingDialogs removedAgain; }
    testing::internal::CaptureStderr();
    dialogs().messageBox("Line one\r\nline two: caf\xE9");
    dialogs().beep();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quazel: Line one\nline two: caf\xC3\xA9\n");
}

TEST(DialogsTest, WithoutInstalledDialogsAnInputBoxIsAnsweredCancel)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(dialogs().inputBox("line number"), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quazel: line number\n");
}

// Once the box that is about to open shows, answer is called with it.
template <class Box, class Answer>
void whenShown(Answer answer)
{
    QTimer::singleShot(0, [answer] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<Box*>(window);
            if (box && box->isVisible())
                answer(box);
        }
    });
}

// The real input box: what is typed comes back in Windows-1252, Cancel gives "".
TEST(DialogsTest, QtInputBoxGivesTheAnswerOrEmptyForCancel)
{
    struct Case {
        const char* name;
        QString typed;
        bool accept;
        std::string expected;
    };
    const Case cases[] = {
        {"typed and OK", QStringLiteral("caf\u00e9 12"), true, "caf\xE9 12"},
        {"typed and Cancel", QStringLiteral("12"), false, ""},
        {"nothing typed and OK", QString(), true, ""},
    };
    QtDialogs real;
    for (const Case& c : cases) {
        QString prompt;
        whenShown<QInputDialog>([&](QInputDialog* box) {
            prompt = box->labelText();
            box->setTextValue(c.typed);
            c.accept ? box->accept() : box->reject();
        });
        EXPECT_EQ(real.inputBox("line number"), c.expected) << c.name;
        EXPECT_EQ(prompt, QStringLiteral("line number")) << c.name;
    }
}

// The real message box shows a line of a megabyte cut at 1,000 characters, and a title of
// megabytes cut at 255, so that neither its layout nor the window system chokes on it.
TEST(DialogsTest, QtMessageBoxCutsLongLinesAndItsTitle)
{
    const std::string name(1024 * 1024, 'n');
    QString shownText;
    QString shownTitle;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shownText = box->text();
        shownTitle = box->windowTitle();
        box->accept();
    });
    QtDialogs real;
    real.messageBox("Could not load background named \"" + name + "\"\r\n(line 3)", std::string(300, 't'));
    const QString start = "Could not load background named \"";
    EXPECT_EQ(shownText, start + QString(1000 - start.size(), 'n') + "...\n(line 3)");
    EXPECT_EQ(shownTitle, QString(255, 't'));
}

// A message that quotes a line of the script is shown as it is, never taken for markup.
TEST(DialogsTest, QtMessageBoxShowsItsTextAsPlainText)
{
    const std::string message = "IF <A> <op> <B> { ... }ELSE{ ... }IF";
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            shownText = box->text();
            format = box->textFormat();
            box->accept();
        }
    });
    QtDialogs real;
    real.messageBox(message);
    EXPECT_EQ(shownText, QString::fromStdString(message));
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace

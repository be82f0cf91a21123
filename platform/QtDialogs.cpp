/*
 * Shows messages and questions as modal Qt dialogs over the active window and returns once the
 * user has answered. The three message functions share ask and differ in icon, buttons and default
 * button. Texts are converted for the screen on the way in, and inputBox converts the answer back
 * to Windows-1252.
 */
#include "platform/QtDialogs.h"

#include "platform/Cp1252.h"
#include "platform/ScreenText.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Messages quote the user's script ("if a < b {"): never taken for markup.
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const std::string& text,
                                const std::string& title, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton preset)
{
    // activeWindow is null when no window of the program has the focus; the box then simply has no
    // parent.
    QMessageBox box(icon, ScreenText::caption(title), ScreenText::quoted(text), buttons,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Enter presses this button: Yes in yesNoCancel, but No in yesNo, so there a hasty Enter does
    // not agree to anything.
    box.setDefaultButton(preset);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtDialogs::messageBox(const std::string& text, const std::string& title)
{
    ask(QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

Dialogs::Answer QtDialogs::yesNoCancel(const std::string& text, const std::string& title)
{
    const QMessageBox::StandardButton pressed =
        ask(QMessageBox::Question, text, title,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (pressed == QMessageBox::Yes)
        return Answer::Yes;
    if (pressed == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;  // also the close box and Escape
}

bool QtDialogs::yesNo(const std::string& text, const std::string& title)
{
    return ask(QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;  // No also for the close box and Escape
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title)
{
    bool answered = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), ScreenText::caption(title),
                              ScreenText::quoted(prompt), QLineEdit::Normal, QString(), &answered);
    // Cancel and an empty text accepted with OK both give an empty string, so the caller cannot
    // tell them apart.
    return answered ? Cp1252::fromUnicode(answer) : std::string();
}

bool QtDialogs::saveFileName(const std::string& title, const QString& suggested, const QString& filter,
                             QString& chosen)
{
    // The caller asks before replacing, once it has added the extension.
    const QString named = QFileDialog::getSaveFileName(QApplication::activeWindow(), Cp1252::toUnicode(title),
                                                       suggested, filter, nullptr,
                                                       QFileDialog::DontConfirmOverwrite);
    // An empty name means the dialog was cancelled; chosen then keeps the value it had.
    if (named.isEmpty())
        return false;
    chosen = named;
    return true;
}

void QtDialogs::beep()
{
    QApplication::beep();
}

#include "platform/QtDialogs.h"

#include "platform/Cp1252.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

void QtDialogs::messageBox(const std::string& text, const std::string& title)
{
    QMessageBox::information(QApplication::activeWindow(), Cp1252::toUnicode(title),
                             Cp1252::toShownText(text));
}

Dialogs::Answer QtDialogs::yesNoCancel(const std::string& text, const std::string& title)
{
    const QMessageBox::StandardButton pressed = QMessageBox::question(
        QApplication::activeWindow(), Cp1252::toUnicode(title), Cp1252::toShownText(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (pressed == QMessageBox::Yes)
        return Answer::Yes;
    if (pressed == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;  // also the close box and Escape
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title)
{
    // Cancel gives the empty text, as an empty answer does.
    return Cp1252::fromUnicode(QInputDialog::getText(QApplication::activeWindow(),
                                                     Cp1252::toUnicode(title),
                                                     Cp1252::toShownText(prompt)));
}

void QtDialogs::beep()
{
    QApplication::beep();
}

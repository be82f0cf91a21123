#include "platform/QtDialogs.h"

#include "platform/Cp1252.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString shownText(const std::string& text)
{
    QString shown = Cp1252::toUnicode(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

void QtDialogs::messageBox(const std::string& text, const std::string& title)
{
    QMessageBox::information(QApplication::activeWindow(), Cp1252::toUnicode(title),
                             shownText(text));
}

Dialogs::Answer QtDialogs::yesNoCancel(const std::string& text, const std::string& title)
{
    const QMessageBox::StandardButton pressed = QMessageBox::question(
        QApplication::activeWindow(), Cp1252::toUnicode(title), shownText(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (pressed == QMessageBox::Yes)
        return Answer::Yes;
    if (pressed == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;  // also the close box and Escape
}

void QtDialogs::beep()
{
    QApplication::beep();
}

#include "platform/QtDialogs.h"

#include "platform/Cp1252.h"

#include <QApplication>
#include <QMessageBox>

void QtDialogs::messageBox(const std::string& text, const std::string& title)
{
    QString shown = Cp1252::toUnicode(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox::information(QApplication::activeWindow(), Cp1252::toUnicode(title), shown);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

// The parser's test window, a developer's tool beside the program (qzparser): a script
// file loaded into a text box and parsed, and the caret put on a line by number.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Form1 : public QWidget {
public:
    Form1();

    QLineEdit* filename;
    QPushButton* Parse;
    QPlainTextEdit* Text1;
    QPushButton* Command1;

    void Parse_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads
};

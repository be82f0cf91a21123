/*
 * Shows a script file's text, runs the parser over it and moves the caret to a line asked for.
 * Parse_Click has the file read into two forms, rawCode for the parser and text for the box, so
 * edits made in the box do not reach the parser and the next successful load replaces them.
 * Command1_Click works on the box's present text, edits included.
 */
#include "shell/Form1.h"

#include "language/SourceLines.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "shell/ParseError.h"
#include "shell/ParserTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

Form1::Form1()
    : filename(new QLineEdit(QStringLiteral("code.txt"), this)),
      Parse(new QPushButton(QStringLiteral("&Parse"), this)),
      Text1(new QPlainTextEdit(this)),
      Command1(new QPushButton(QStringLiteral("Gotoline"), this))
{
    setObjectName("Form1");
    setWindowTitle("Form1");
    resize(twips(5295), twips(4365));
    Placement::place(*this);
    filename->setObjectName("filename");
    filename->setGeometry(twips(360), twips(3120), twips(3615), twips(375));
    Parse->setObjectName("Parse");
    Parse->setGeometry(twips(3120), twips(3600), twips(1335), twips(615));
    Text1->setObjectName("Text1");
    Text1->setGeometry(twips(240), twips(240), twips(3255), twips(1935));
    Command1->setObjectName("Command1");
    Command1->setGeometry(twips(3840), twips(1080), twips(975), twips(855));
    setTabOrder(filename, Parse);
    setTabOrder(Parse, Text1);
    setTabOrder(Text1, Command1);
    connect(Parse, &QPushButton::clicked, this, &Form1::Parse_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Parse_Click()
{
    const std::string name = Cp1252::fromUnicode(filename->text());
    SourceLines rawCode;
    std::string text;
    // A failed read returns before the box is touched, so the earlier text stays.
    if (!ParserTest::readScriptFile(filename->text(), rawCode, text)) {
        dialogs().messageBox("I can't read the file " + name + "!");
        return;
    }
    Text1->setPlainText(Cp1252::toShownText(text));
    ParserTest::parseLines(rawCode, [](const std::string& error) {
        // Unloading empties the window's slot, so get loads a fresh one for this error; a further
        // error would replace it in turn.
        Forms::unload<ParseError>();
        Forms::get<ParseError>().showMessage(error);
    });
}

void Form1::Command1_Click()
{
    const std::optional<int> n = ParserTest::lineNumber(dialogs().inputBox("line number"));
    if (!n)
        return;
    QTextCursor caret = Text1->textCursor();
    // The offset is computed from the box's own text, the text the caret's position counts in.
    caret.setPosition(ParserTest::lineStart(Text1->toPlainText(), *n));
    Text1->setTextCursor(caret);
    Text1->setFocus();
}

void Form1::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}

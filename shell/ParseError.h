// The window that shows a parse error's message; a double-click takes the code editor
// to the error's line.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include <string>

class ParseError : public QWidget {
public:
    ParseError();

    QPlainTextEdit* ErrorText;

    // The message (CR LF breaks) in ErrorText, the window shown modeless.
    void showMessage(const std::string& text);

    void ErrorText_DblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;  // Form_Resize
    void closeEvent(QCloseEvent* event) override;  // closing unloads
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The dialogs seam: message boxes, the Yes/No/Cancel question, the input box, the save
// dialog and the beep. The windows install the real one; tests install a recording fake, so no message box ever blocks a
// run without a person.
#pragma once

#include <QString>

#include <string>

class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    // text and title are Windows-1252; CR LF in the text is a line break.
    virtual void messageBox(const std::string& text, const std::string& title = "Quazel") = 0;
    // A message box with the buttons Yes, No and Cancel. Where no person can answer, the
    // question is shown as a message and answered Cancel, which keeps everything as it is.
    virtual Answer yesNoCancel(const std::string& text, const std::string& title = "Quazel")
    {
        messageBox(text, title);
        return Answer::Cancel;
    }
    // A message box with the buttons Yes and No, No the default: a question whose Yes
    // replaces something. Where no person can answer, it is shown as a message and
    // answered No.
    virtual bool yesNo(const std::string& text, const std::string& title = "Quazel")
    {
        messageBox(text, title);
        return false;
    }
    // An input box with a prompt only; Cancel gives "", as an empty answer does. Where no
    // person can answer, the prompt is shown as a message and answered Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& title = "Quazel")
    {
        messageBox(prompt, title);
        return {};
    }
    // The platform's save dialog, starting at suggested (a real path): false for Cancel,
    // else chosen is the file named, as typed: the caller adds an extension and asks
    // before replacing a file. Where no person can answer, it is cancelled.
    virtual bool saveFileName(const std::string& /*title*/, const QString& /*suggested*/,
                              const QString& /*filter*/, QString& /*chosen*/)
    {
        return false;
    }
    virtual void beep() = 0;
};

// The installed dialogs; until something is installed, messages go to standard error.
Dialogs& dialogs();
void setDialogs(Dialogs* installed);

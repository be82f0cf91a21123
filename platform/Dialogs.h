// The dialogs seam: message boxes and the beep. The windows install the real one;
// tests install a recording fake, so no message box ever blocks a run without a person.
#pragma once

#include <string>

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // text and title are Windows-1252; CR LF in the text is a line break.
    virtual void messageBox(const std::string& text, const std::string& title = "Quazel") = 0;
    virtual void beep() = 0;
};

// The installed dialogs; until something is installed, messages go to standard error.
Dialogs& dialogs();
void setDialogs(Dialogs* installed);

// Printing the editor's script on the current printer: what must hold before printing
// starts, then the whole text as one document. Failures are kept for the window to show
// once it takes input again.
#pragma once

#include <QString>

#include <string>

class ScriptPrint {
public:
    // A printer must be current, and the print-to-file printer asks for its file in the save
    // dialog, starting in the script's folder with "code.pdf"; a name without an extension
    // gets ".pdf", and a file already there is replaced only when the user says so. False:
    // nothing is to be printed; failure() says why, or is empty when the user cancelled.
    bool prepare(const std::string& scriptFile);
    // The whole text followed by one line break, its CR LF pairs starting new lines, in face.
    bool print(const std::string& text, const QString& face);
    const std::string& failure() const { return failure_; }

private:
    QString file_;
    std::string failure_;
};

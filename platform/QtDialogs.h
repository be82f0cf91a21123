// The dialogs seam on real message boxes.
#pragma once

#include "platform/Dialogs.h"

// A default argument follows the static type of the call: the title "Quazel" given here applies to
// calls on a QtDialogs, while calls through a Dialogs reference use the default declared there.
class QtDialogs : public Dialogs {
public:
    void messageBox(const std::string& text, const std::string& title = "Quazel") override;
    Answer yesNoCancel(const std::string& text, const std::string& title = "Quazel") override;
    bool yesNo(const std::string& text, const std::string& title = "Quazel") override;
    std::string inputBox(const std::string& prompt, const std::string& title = "Quazel") override;
    bool saveFileName(const std::string& title, const QString& suggested, const QString& filter,
                      QString& chosen) override;
    void beep() override;
};

// Records message boxes and beeps; nothing waits for a person.
#pragma once

#include "platform/Dialogs.h"

#include <string>
#include <vector>

class RecordingDialogs : public Dialogs {
public:
    std::vector<std::string> messages;
    std::vector<std::string> titles;
    int beeps = 0;

    // Nested recorders restore the one before them.
    RecordingDialogs() : previous_(&dialogs()) { setDialogs(this); }
    ~RecordingDialogs() override { setDialogs(previous_); }

    void messageBox(const std::string& text, const std::string& title) override
    {
        messages.push_back(text);
        titles.push_back(title);
    }
    void beep() override { ++beeps; }

private:
    Dialogs* previous_;
};

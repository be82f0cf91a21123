// Records message boxes, questions, input boxes and beeps, and answers the questions and
// input boxes from queues; nothing waits for a person.
#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

class RecordingDialogs : public Dialogs {
public:
    std::vector<std::string> messages;  // every box's text, questions too, in order
    std::vector<std::string> titles;
    std::deque<Answer> answers;  // taken one per question; Cancel (for yesNo, No) once it is empty
    std::vector<std::string> prompts;  // every input box's prompt, in order
    std::deque<std::string> typed;     // taken one per input box; Cancel ("") once it is empty
    std::deque<QString> savedAs;      // taken one per save dialog; Cancel once it is empty
    std::vector<QString> suggestions;  // every save dialog's starting file, in order
    int beeps = 0;

    // Nested recorders restore the one before them.
    RecordingDialogs() : previous_(&dialogs()) { setDialogs(this); }
    ~RecordingDialogs() override { setDialogs(previous_); }

    void messageBox(const std::string& text, const std::string& title) override
    {
        messages.push_back(text);
        titles.push_back(title);
    }
    Answer yesNoCancel(const std::string& text, const std::string& title) override
    {
        messageBox(text, title);
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool yesNo(const std::string& text, const std::string& title) override
    {
        return yesNoCancel(text, title) == Answer::Yes;
    }
    std::string inputBox(const std::string& prompt, const std::string&) override
    {
        prompts.push_back(prompt);
        if (typed.empty())
            return {};
        std::string answer = typed.front();
        typed.pop_front();
        return answer;
    }
    bool saveFileName(const std::string&, const QString& suggested, const QString&, QString& chosen) override
    {
        suggestions.push_back(suggested);
        if (savedAs.empty())
            return false;
        chosen = savedAs.front();
        savedAs.pop_front();
        return true;
    }
    void beep() override { ++beeps; }

private:
    Dialogs* previous_;
};

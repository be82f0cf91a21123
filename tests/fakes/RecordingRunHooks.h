// Records what the statement tree reports, in order, instead of showing it.
#pragma once

#include "language/QZLRunHooks.h"

#include <string>
#include <vector>

class RecordingRunHooks : public QZLRunHooks {
public:
    struct Report {
        std::string text;
        int line;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> runtimeErrors;
    std::vector<Report> parseErrors;

    // Nested recorders restore the one before them.
    RecordingRunHooks() : previous_(&runHooks()) { setRunHooks(this); }
    ~RecordingRunHooks() override { setRunHooks(previous_); }

    void ReportError(const std::string& message, int linenum) override
    {
        runtimeErrors.push_back({message, linenum});
    }
    void parseError(const std::string& text, int lineIndex) override
    {
        parseErrors.push_back({text, lineIndex});
    }

private:
    QZLRunHooks* previous_;
};

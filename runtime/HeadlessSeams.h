// The windows a headless run talks to, for qzrun, the tests, the benchmarks and the
// fuzzers: the parse-error window and the message boxes keep their texts, the workbench
// runs at top speed with its Show Map option as asked; the caller brings the trace sink.
#pragma once

#include "platform/Dialogs.h"
#include "runtime/Seams.h"

#include <string>
#include <vector>

class RecordingParseErrorView : public ParseErrorView {
public:
    std::vector<std::string> shown;
    void show(const std::string& text) override { shown.push_back(text); }
};

class FastestWorkbench : public Workbench {
public:
    explicit FastestWorkbench(bool showMap) : showMap_(showMap) {}
    int FramesPerMinute() const override { return 1800; }  // the speed slider's top
    bool OptionShowMap() const override { return showMap_; }

private:
    bool showMap_;
};

class RecordingMessageBoxes : public Dialogs {
public:
    std::vector<std::string> messages;
    void messageBox(const std::string& text, const std::string&) override { messages.push_back(text); }
    void beep() override {}
};

// Installs the fakes, and the caller's trace sink, for as long as it lives.
class RunCapture {
public:
    RunCapture(TraceSink& trace, bool showMap) : workbench_(showMap), previousDialogs_(&dialogs())
    {
        Seams::install(&trace);
        Seams::install(&parseErrors_);
        Seams::install(&workbench_);
        setDialogs(&messageBoxes_);
    }
    ~RunCapture()
    {
        setDialogs(previousDialogs_);
        Seams::install(static_cast<Workbench*>(nullptr));
        Seams::install(static_cast<ParseErrorView*>(nullptr));
        Seams::install(static_cast<TraceSink*>(nullptr));
    }
    RunCapture(const RunCapture&) = delete;
    RunCapture& operator=(const RunCapture&) = delete;

    const std::vector<std::string>& parseErrors() const { return parseErrors_.shown; }
    const std::vector<std::string>& messages() const { return messageBoxes_.messages; }

private:
    RecordingParseErrorView parseErrors_;
    FastestWorkbench workbench_;
    RecordingMessageBoxes messageBoxes_;
    Dialogs* previousDialogs_;
};

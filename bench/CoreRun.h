// A game run through the real core without windows, as Play runs it: the seams left to
// do nothing except the dialogs and the parse-error window, which keep what a run
// reports, so a benchmark whose run stops with an error can fail.
#pragma once

#include "bench/BenchFolder.h"
#include "platform/Dialogs.h"
#include "runtime/Seams.h"

#include <string>
#include <vector>

class QZContext;

class CoreRun : public Dialogs, public ParseErrorView, public Workbench {
public:
    // The bench folder becomes the program directory and its game the current one.
    CoreRun(const BenchFolder& folder, bool showMap);
    ~CoreRun() override;
    CoreRun(const CoreRun&) = delete;
    CoreRun& operator=(const CoreRun&) = delete;

    // Parses and starts code; false, with error set, when that failed.
    bool start(const std::string& code, std::string& error);
    // One tick of the game timer; false, with error set, when the run stopped.
    bool step(std::string& error);
    static QZContext& context();

    void messageBox(const std::string& text, const std::string&) override { reports.push_back(text); }
    void beep() override {}
    void show(const std::string& text) override { reports.push_back(text); }
    bool OptionShowMap() const override { return showMap_; }

private:
    bool runGoesOn(std::string& error) const;

    SelectedBenchGame selected;
    bool showMap_;
    std::vector<std::string> reports;
    Dialogs* previousDialogs;
};

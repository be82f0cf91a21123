// A game run through the real core without windows, as Play runs it, with qzrun's seams:
// what a run reports is kept, so a benchmark whose run stops with an error can fail;
// the trace goes nowhere.
#pragma once

#include "bench/BenchFolder.h"
#include "runtime/HeadlessSeams.h"
#include "runtime/Seams.h"

#include <string>
#include <vector>

class QZContext;

class CoreRun {
public:
    // The bench folder becomes the program directory and its game the current one.
    CoreRun(const BenchFolder& folder, bool showMap);
    ~CoreRun();
    CoreRun(const CoreRun&) = delete;
    CoreRun& operator=(const CoreRun&) = delete;

    // Parses and starts code; false, with error set, when that failed.
    bool start(const std::string& code, std::string& error);
    // One tick of the game timer; false, with error set, when the run stopped.
    bool step(std::string& error);
    static QZContext& context();

private:
    bool runGoesOn(std::string& error) const;

    SelectedBenchGame selected;
    TraceSink silentTrace;
    RunCapture capture;
};

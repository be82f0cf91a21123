// The spy window of a headless run: it prints every trace line at once (no 500-line cap)
// with the trace options asked for.
#pragma once

#include "runtime/Seams.h"
#include "tools/qzrun/Output.h"

#include <string>

struct TraceOptions {
    bool frames = false;  // Show Frame Divisions
    bool events = false;  // Show Event Entry/Exit
    bool lines = false;   // Show Every Line of Code Executed
};

class PrintingTraceSink : public TraceSink {
public:
    explicit PrintingTraceSink(TraceOptions options)
    {
        frames = options.frames;
        events = options.events;
        lines = options.lines;
    }
    void addHistoryLine(const std::string& line) override { printLine(line); }
};

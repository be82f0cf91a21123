// Collects each benchmark's time while the console shows it, then prints the figures:
// the CPU time of one iteration, which other work on a shared machine inflates least;
// "INFO name value unit" for those without a goal, and last, one line per goal,
// "FIGURE name value unit goal <= value", so that a script can read them. The run of the
// windowed step on a real X server prints its own figures only: wall times, as waiting
// for the server is what they show.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class FigureReporter : public benchmark::ConsoleReporter {
public:
    explicit FigureReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override;

    enum class Pass { Main, OnX11 };  // the main run, or the windowed step on a real X server
    void printFigures(Pass pass) const;
    bool anyFailed() const { return failed; }

private:
    struct Result {
        double ms = 0;
        double wallMs = 0;
        bool error = false;
        bool median = false;  // of repetitions: it stands for them all
    };
    std::string valueText(const std::string& benchmark, Pass pass) const;
    std::string ratioText(const std::string& numerator, const std::string& denominator) const;

    std::map<std::string, Result> results;  // by benchmark name, as "step/1000"
    bool failed = false;
};

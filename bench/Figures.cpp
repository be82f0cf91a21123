/*
 * Turns benchmark results into the lines a script reads. As the library hands over finished runs,
 * ReportRuns stores one time per benchmark name; once all have run, printFigures walks the table
 * of figures and looks those names up. The table and the registered benchmarks are therefore tied
 * together by name text alone, and a name with no result prints "none" instead of failing.
 */
#include "bench/Figures.h"

#include <array>
#include <cstdio>
#include <thread>

namespace {

// One row per figure: a benchmark's time in ms, or the ratio of two benchmarks' times.
struct Figure {
    const char* name;
    // Has to equal the key ReportRuns builds: the registered name, then a slash and the argument
    // if there is one, as in "step/1000".
    const char* benchmark;
    const char* against;  // nullptr: a time, not a ratio
    // An upper limit. It is printed beside the value but not compared with it here, so exceeding
    // it does not make anyFailed true.
    double goal;          // 0: no goal, an INFO line
    FigureReporter::Pass pass = FigureReporter::Pass::Main;
};

constexpr auto OnX11 = FigureReporter::Pass::OnX11;

// The size must match the number of rows: with fewer rows the array would end in entries whose
// names are null pointers, which the printing cannot take.
constexpr std::array<Figure, 41> figures = {{
    {"step_n10_ms", "step/10", nullptr, 0},
    {"step_n100_ms", "step/100", nullptr, 0},
    {"step_growth_100_to_1000", "step/1000", "step/100", 0},  // near 10: linear in the sprites
    {"lua_step_n10_ms", "lua_step/10", nullptr, 0},
    {"lua_step_n100_ms", "lua_step/100", nullptr, 0},
    {"lua_step_n1000_ms", "lua_step/1000", nullptr, 0},
    {"lua_step_growth_100_to_1000", "lua_step/1000", "lua_step/100", 0},
    {"step_vs_lua_n10", "step/10", "lua_step/10", 0},
    {"step_vs_lua_n100", "step/100", "lua_step/100", 0},
    {"step_vs_lua_n1000", "step/1000", "lua_step/1000", 0},  // the Lua peer tests all pairs
    {"lua_grid_step_n1000_ms", "lua_grid_step/1000", nullptr, 0},
    {"step_far_n1000_ms", "step_far/1000", nullptr, 0},
    {"lua_load_10k_ms", "lua_load", nullptr, 0},
    {"memcpy_frame_ms", "memcpy_frame", nullptr, 0},
    {"frame_vs_memcpy", "frame", "memcpy_frame", 0},
    {"frame_map_1m_first_ms", "frame_map_1m_first", nullptr, 0},
    {"frame_limit_ms", "frame_limit", nullptr, 0},  // the walker frame in plain C++
    {"step_windows_x11_n10_ms", "step_windows/10", nullptr, 0, OnX11},
    {"step_windows_x11_n1000_ms", "step_windows/1000", nullptr, 0, OnX11},
    {"step_n1000_ms", "step/1000", nullptr, 0.4},
    {"step_busy_n500_ms", "step_busy/500", nullptr, 2},
    {"step_vs_lua_grid_n1000", "step/1000", "lua_grid_step/1000", 0.1},
    {"step_far_vs_near_n1000", "step_far/1000", "step/1000", 1.5},
    {"frame_ms", "frame", nullptr, 0.15},
    {"frame_small_n1000_ms", "frame_small/1000", nullptr, 0.1},
    {"frame_map_ms", "frame_map", nullptr, 0.2},
    {"frame_map_1m_ms", "frame_map_1m", nullptr, 1},
    {"parse_10k_ms", "parse", nullptr, 10},
    {"parse_vs_lua_10k", "parse", "lua_load", 0.5},
    {"vars_100k_first_step_ms", "vars_100k_first_step", nullptr, 100},
    {"editor_load_10k_ms", "editor_load", nullptr, 0},  // the model alone
    {"editor_keystroke_ms", "editor_keystroke", nullptr, 0},
    {"editor_shown_text_1m_breaks_ms", "editor_shown_text/1000000", nullptr, 0},
    {"editor_plain_text_10k_ms", "editor_plain_text/10000", nullptr, 0},  // Qt's part of the open
    {"editor_keystroke_window_100k_ms", "editor_keystroke_window/100000", nullptr, 0},
    {"editor_open_window_10k_ms", "editor_open_window/10000", nullptr, 15},
    {"editor_keystroke_window_10k_ms", "editor_keystroke_window/10000", nullptr, 0.5},
    {"editor_keystroke_growth_10k_to_100k", "editor_keystroke_window/100000", "editor_keystroke_window/10000", 1.5},
    {"list_1000_games_ms", "list_games", nullptr, 20},
    {"step_windows_n10_ms", "step_windows/10", nullptr, 0.25},
    {"step_windows_n1000_ms", "step_windows/1000", nullptr, 2},
}};

// Three significant digits: 0.01234 becomes 0.0123, and 1234.5 becomes 1.23e+03, so a reader of
// the lines must accept exponents.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

}  // namespace

// The base class call keeps the console output; the rest only records.
void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions the library also reports aggregates such as the mean and the deviation;
        // of these only the median is kept.
        const bool median = run.run_type == Run::RT_Aggregate;
        if (median && run.aggregate_name != "median")
            continue;
        // Built from the parts, since the full run name can carry further suffixes, such as the
        // repetition count, that the table's names lack.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        Result& result = results[name];
        // Once a median is stored, single runs no longer replace it. Before that, each later run
        // of the same name overwrites the earlier one.
        if (result.median && !median)
            continue;
        result.error = run.error_occurred;
        result.median = median;
        // The multiplier is the number of units in a second, so for microseconds this is 1e3 / 1e6
        // = 0.001, and an adjusted time of 2500 becomes 2.5 ms.
        const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        result.ms = run.GetAdjustedCPUTime() * toMs;
        result.wallMs = run.GetAdjustedRealTime() * toMs;
        // Stays set once a recorded run fails, even if a later result replaces that benchmark's
        // entry.
        failed = failed || run.error_occurred;
    }
}

std::string FigureReporter::valueText(const std::string& benchmark, Pass pass) const
{
    const auto found = results.find(benchmark);
    if (found == results.end())
        return "none";
    const Result& result = found->second;
    // The X server pass shows wall time because CPU time would leave out the waiting for the
    // server.
    return result.error ? "error" : number(pass == Pass::OnX11 ? result.wallMs : result.ms);
}

std::string FigureReporter::ratioText(const std::string& numerator, const std::string& denominator) const
{
    const auto top = results.find(numerator);
    const auto bottom = results.find(denominator);
    if (top == results.end() || bottom == results.end())
        return "none";
    // The check on the lower time also keeps the division from meeting zero. Ratios use CPU time
    // in whichever pass they are printed.
    if (top->second.error || bottom->second.error || bottom->second.ms <= 0)
        return "error";
    return number(top->second.ms / bottom->second.ms);
}

void FigureReporter::printFigures(Pass pass) const
{
    // hardware_concurrency may return 0 when the number of cores is unknown.
    if (pass == Pass::Main)
        std::printf("INFO cores %u cores\n", std::thread::hardware_concurrency());
    // Two walks over the table put the lines with goals last, whatever the order of the rows: a
    // row with goal 0.4 is passed over in the first walk and printed in the second.
    for (bool goals : {false, true}) {
        for (const Figure& figure : figures) {
            if ((figure.goal > 0) != goals || figure.pass != pass)
                continue;
            const std::string value = figure.against ? ratioText(figure.benchmark, figure.against)
                                                     : valueText(figure.benchmark, pass);
            const char* unit = figure.against ? "ratio" : "ms";
            if (goals)
                std::printf("FIGURE %s %s %s goal <= %s\n", figure.name, value.c_str(), unit,
                            number(figure.goal).c_str());
            else
                std::printf("INFO %s %s %s\n", figure.name, value.c_str(), unit);
        }
    }
}

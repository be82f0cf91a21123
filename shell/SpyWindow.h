// The debugger window: the run's trace in History, the current state and substate, the
// variables and sprites while single-stepping, and the three boxes that choose what the
// trace records. A run fills it whether it is shown or not.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <array>
#include <deque>
#include <string>
#include <vector>

class SpyWindow : public QWidget {
public:
    static constexpr int HistoryLines = 500;

    SpyWindow();
    ~SpyWindow() override;

    QLabel* Label2;
    QLabel* ShowState;
    std::array<QLabel*, 2> Label3;
    QLabel* ShowSubstate;
    QCheckBox* ShowFrameDivisions;
    QCheckBox* ShowEvents;
    QCheckBox* ShowEveryLineOfCode;
    QWidget* Frame;
    QListWidget* Variables;
    QLabel* Label1;
    QLabel* Label4;
    QListWidget* History;

    // History keeps the newest HistoryLines lines. A traced line joins it once window
    // events are served: a step may trace thousands, and the list takes them in one go.
    void traceLine(const std::string& line);
    void addHistoryLine(const std::string& line);  // at once
    void clearHistory();
    void selectLastLine();
    // The labels follow only while the window is shown, and only when a text changes;
    // showing the window brings them up to date.
    void showState(const std::string& state, const std::string& substate);
    void setVariables(const std::vector<std::string>& lines);

    void History_DblClick();

protected:
    bool event(QEvent* event) override;  // an unload clears the trace options
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // closing unloads

private:
    static void clearTraceOptions();
    void addTracedLines();
    void updateStateLabels();

    std::deque<std::string> tracedLines;  // not yet in History, the newest HistoryLines
    bool addingTracedLines = false;       // their call is queued

    std::string state_;
    std::string substate_;
};

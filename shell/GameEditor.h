// The workbench of the current game: the run buttons, the speed slider and Show Map that
// the run reads, the buttons that open the code editor and the side windows, and the
// close that returns to the launcher. The run sets the buttons through WorkbenchSeam.
#pragma once

#include "runtime/Seams.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

class GameEditor : public QWidget {
public:
    GameEditor();  // Form_Load

    QToolButton* PlayButton;
    QToolButton* StepButton;
    QToolButton* PauseButton;
    QToolButton* StopButton;
    QToolButton* CodeWindowButton;
    QToolButton* ResWindowButton;
    QToolButton* PropWindowButton;
    QPushButton* SpyWindowButton;
    QLabel* Label1;
    QScrollBar* FramesPerMinute;  // frames per minute, 10 to 1800
    QCheckBox* OptionShowMap;
    QTimer& HaltMeAgain;  // the run control's own timer, never a second one

    QToolButton* runButton(Workbench::Button which) const;

    void PlayButton_Click();
    void PauseButton_Click();
    void StepButton_Click();
    void StopButton_Click();
    void FramesPerMinute_Change();  // also while the thumb is dragged
    void CodeWindowButton_Click();
    void ResWindowButton_Click();
    void PropWindowButton_Click();
    void SpyWindowButton_Click();

protected:
    void closeEvent(QCloseEvent* event) override;  // Form_Unload

private:
    void buildControls();
    void resume();
    bool keepOrSaveText();
    void unloadEditingWindows();
    void closeOnceStopped();

    bool closeWhenStopped = false;
};

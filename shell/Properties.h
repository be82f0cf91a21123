// The workbench's properties window, "Game Properties": the current game's title and
// author, written to its "prop.qzd" at every change, and its icon, chosen from the pool.
#pragma once

#include "shell/PictureRow.h"
#include "shell/PropertiesEdits.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class Properties : public QWidget {
public:
    Properties();  // Form_Load

    std::array<QLabel*, 2> label1;
    QLineEdit* title;
    QLineEdit* Author;
    QLabel* ShowIcon;
    QLabel* Label2;
    QFrame* Frame1;
    std::array<QLabel*, PictureRow::Slots> IconSelector;
    std::array<std::string, PictureRow::Slots> IconSelectorTag;  // the pool picture shown, or ""
    QScrollBar* IconScroll;  // the pool picture in the first slot
    QPushButton* Command1;

    void title_Change();
    void Author_Change();
    void IconScroll_Change();  // also while the thumb is dragged
    void IconSelector_Click(int index);
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads
    bool eventFilter(QObject* watched, QEvent* event) override;  // clicks on the slots

private:
    void buildControls();
    void showGameIcon();

    std::vector<std::string> IconName;  // the pool, as listed at load
    PropertiesEdits edits;
};

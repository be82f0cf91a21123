// The workbench's resources window, "Resources": the game's background pictures, four at
// a time with their names, paged one picture per step. Adding and removing are not there
// yet, nor the sprites.
#pragma once

#include "shell/PictureRow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class Resources : public QWidget {
public:
    Resources();  // Form_Load

    std::array<QLabel*, 2> Label1;
    QPushButton* AddBackground;
    QPushButton* Command1;
    std::array<QLabel*, PictureRow::Slots> ShowBackground;
    std::array<QLabel*, PictureRow::Slots> ShowBackgroundTitle;
    QScrollBar* BackgroundScroll;  // the background in the first slot
    QFrame* Line1;

    std::vector<std::string> BackgroundNames;  // as listed at load

    void ListBackgrounds();
    void BackgroundScroll_Change();  // also while the thumb is dragged

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads

private:
    void buildControls();
};

// The launcher, the program's main window: the games as tiles on a tray, five to a page,
// the action panel of the chosen game, new games, the map editor and the end of the program.
#pragma once

#include "shell/GameLibrary.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>

// A picture box that keeps what is drawn on it.
class PictureSurface : public QWidget {
public:
    PictureSurface(QWidget* parent, const QRect& geometry);

    QImage image;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class QuazelMain : public QWidget {
public:
    QuazelMain();  // Form_Load

    QLabel* Label1;
    PictureSurface* GameTray;
    QScrollBar* scrollbar;
    QFrame* ActionWindow;
    PictureSurface* GamePicture;
    QPushButton* PlayGame;
    QPushButton* Work;
    QPushButton* Pack;
    QPushButton* delete_;  // objectName "delete"
    QPushButton* Cancel;
    QLabel* Help;
    QPushButton* ExitButton;
    QPushButton* CreateButton;
    QPushButton* LaunchMapEditor;

    ::GameList GameList;
    std::int32_t GameCount = 0;

    void scrollbar_Change();
    void GameTray_MouseDown(double x);
    void Cancel_Click();
    void Work_Click();
    void notEnabled_Click();  // PlayGame_Click, Pack_Click and delete_Click
    void CreateButton_Click();
    void LaunchMapEditor_Click();
    void ExitButton_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // the default and cancel buttons
    void closeEvent(QCloseEvent* event) override;   // closing unloads
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage background_;

    void makeControls();
    void makeActionWindow();
    void listGames();
    void DisableTray();
    void EnableTray();
    void setTrayEnabled(bool enabled);
    void drawTrayGround(PictureSurface& surface) const;
    void showHint(QObject* control);
};

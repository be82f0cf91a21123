// The sprite painter: an unfinished window for painting sprite pictures by hand, which no
// command of the program shows (qzpainter shows it). It picks a drawing colour from its
// palette or its canvas; its menu items do nothing yet. It shows SpritePainter.
#pragma once

#include "mapeditor/SpritePainter.h"

#include <QMainWindow>

class PictureBox;
class QFrame;
class QLabel;

class SpriteEditor : public QMainWindow {
public:
    SpriteEditor();  // Form_Load

    PictureBox* Toolbar1;
    PictureBox* Picture1;
    PictureBox* Logo;
    PictureBox* Palettep;
    PictureBox* CurrentFrame;
    PictureBox* Strip;
    PictureBox* ToolbarImages;
    QLabel* Label1;
    QFrame* DrawColor;

    void CurrentFrame_MouseDown(int button, QPoint at) { CurrentFrame_MouseMove(button, at); }
    void CurrentFrame_MouseMove(int button, QPoint at);
    void palettep_MouseDown(int button, QPoint at) { palettep_MouseMove(button, at); }
    void palettep_MouseMove(int button, QPoint at);

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads

private:
    void buildControls();
    void buildMenus();
    void showDrawColor();

    SpritePainter painter;
};

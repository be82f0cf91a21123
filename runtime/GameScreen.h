// What the game window holds for a run: its picture boxes and its timer. The core owns
// them so that a run composes its frames headless; the window only shows Display.
#pragma once

#include <QImage>

#include <array>

struct GameScreen {
    static constexpr int GraphicCount = 48;
    static constexpr int DisplaySize = 480;

    QImage Display;      // every frame is composed here; its size is the world's scale
    QImage Background;   // the picture every frame starts from
    QImage temppic;      // scratch picture of SETBACKGROUND
    std::array<QImage, GraphicCount> Graphic;  // one per loaded sprite graphic

    int timerInterval = 30;  // GameTimer, in milliseconds
    bool timerEnabled = false;
    bool busy = false;       // a step started by a tick has not returned yet

    // A picture box set to a size and cleared: black, as the game window's boxes are.
    static void setSizeAndClear(QImage& box, int width, int height);
    // The window as loaded afresh: empty pictures, timer disabled.
    void loadFresh();
    int ScaleWidth() const { return Display.width(); }
    int ScaleHeight() const { return Display.height(); }
};

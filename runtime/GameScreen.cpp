/*
 * Display becomes a black 480 by 480 picture, the other pictures become null, and the timer
 * settings return to 30 ms, disabled.
 */
#include "runtime/GameScreen.h"

#include "platform/Gdi.h"

void GameScreen::setSizeAndClear(QImage& box, int width, int height)
{
    box = QImage(width, height, QImage::Format_RGB32);
    Gdi::Clear(box, 0x000000);
}

void GameScreen::loadFresh()
{
    setSizeAndClear(Display, DisplaySize, DisplaySize);
    Background = QImage();
    temppic = QImage();
    for (QImage& picture : Graphic)
        picture = QImage();
    timerInterval = 30;
    timerEnabled = false;
}

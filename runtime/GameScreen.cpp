#include "runtime/GameScreen.h"

void GameScreen::loadFresh()
{
    Display = QImage(DisplaySize, DisplaySize, QImage::Format_RGB32);
    Display.fill(Qt::black);
    Background = QImage();
    temppic = QImage();
    for (QImage& picture : Graphic)
        picture = QImage();
    timerInterval = 30;
    timerEnabled = false;
}

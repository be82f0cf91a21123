/*
 * Both mouse handlers end in pick, which reads one pixel into the drawing colour; neither writes
 * to the canvas.
 */
#include "mapeditor/SpritePainter.h"

#include "mapeditor/PalettePicture.h"

SpritePainter::SpritePainter(QSize canvasSize, QColor windowColour)
    : canvas_(canvasSize, QImage::Format_RGB32),
      palette_(PalettePicture::picture()),
      drawColor_(windowColour)
{
    canvas_.fill(Qt::black);
}

bool SpritePainter::canvasMouse(int buttons, QPoint at)
{
    // The bits are tested separately, so buttons 3 both picks a colour and returns true.
    if (buttons & RightButton)
        pick(canvas_, at);
    return (buttons & LeftButton) != 0;
}

void SpritePainter::paletteMouse(int buttons, QPoint at)
{
    if (buttons != 0)
        pick(palette_, at);
}

void SpritePainter::pick(const QImage& picture, QPoint at)
{
    if (picture.valid(at))
        drawColor_ = QColor(picture.pixel(at));
}

// The sprite painter without its window: the canvas, the palette and the drawing colour,
// and what a mouse event on the canvas or the palette does to them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

class SpritePainter {
public:
    // Mouse buttons as bits, as the handlers receive them.
    enum Button { LeftButton = 1, RightButton = 2 };

    // The canvas black, the drawing colour the window's own until a colour is picked.
    SpritePainter(QSize canvasSize, QColor windowColour);

    const QImage& canvas() const { return canvas_; }
    const QImage& palette() const { return palette_; }
    QColor drawColor() const { return drawColor_; }

    // The right button picks the canvas pixel's colour; the left one draws nothing yet.
    // True when the canvas is to be refreshed.
    bool canvasMouse(int buttons, QPoint at);
    // Any button picks the palette pixel's colour.
    void paletteMouse(int buttons, QPoint at);

private:
    // A held button carries the pointer beyond the picture: there is no pixel there, and
    // the colour stays as it was.
    void pick(const QImage& picture, QPoint at);

    QImage canvas_;
    QImage palette_;
    QColor drawColor_;
};

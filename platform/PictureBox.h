// A picture box of the forms runtime: a picture shown from the top left inside a sunken
// border, and mouse events in the picture's pixels with the buttons as bits (1 left,
// 2 right, 4 middle). A press reports the button pressed, a move every button held.
#pragma once

#include <QFrame>
#include <QImage>

#include <functional>

class PictureBox : public QFrame {
public:
    using MouseHandler = std::function<void(int buttons, QPoint at)>;

    static constexpr int BorderWidth = 2;

    PictureBox(QWidget* parent, const char* name, QRect geometry, bool border = true);

    void setPicture(const QImage& picture);
    void sizeToPicture();  // AutoSize: the picture and the border
    // The pixel of the picture under a point of the box.
    QPoint picturePoint(QPoint boxPoint) const { return boxPoint - contentsRect().topLeft(); }

    MouseHandler MouseDown;
    MouseHandler MouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

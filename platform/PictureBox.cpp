/*
 * Draws an image at the top left of the frame's contents and turns Qt mouse events into calls of
 * the MouseDown and MouseMove handlers, when those are set. Painting and picturePoint both start
 * from contentsRect, so a reported point matches the pixel drawn there, with or without a border.
 */
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

int buttonBits(Qt::MouseButtons buttons)
{
    // Left and middle held together give 1 | 4 = 5.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const char* name, QRect geometry, bool border)
    : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    if (border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(BorderWidth);
    }
    // Moves without a button arrive too, as they do in a picture box.
    setMouseTracking(true);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::sizeToPicture()
{
    // The frame takes its width on both sides: a 100 x 50 picture in a border of 2 needs 104 x 54.
    const int border = 2 * frameWidth();
    resize(picture_.width() + border, picture_.height() + border);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (MouseDown)
        MouseDown(buttonBits(event->button()), picturePoint(event->position().toPoint()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (MouseMove)
        MouseMove(buttonBits(event->buttons()), picturePoint(event->position().toPoint()));
}

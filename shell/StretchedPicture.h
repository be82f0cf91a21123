// An image control of the forms runtime with its picture stretched to the control. Only
// the stretched copy is kept, so a large picture file costs its memory only while it loads.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

// Nearest neighbour, as the platform stretched its images.
inline void showStretched(QLabel* image, const QImage& picture)
{
    image->setPixmap(QPixmap::fromImage(
        picture.scaled(image->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

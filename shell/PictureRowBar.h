// The scroll bar under a row of four pictures: one picture per step, whether an arrow or
// the bar's trough is clicked; with tracking on, it moves the row while the thumb is dragged.
#pragma once

#include "shell/PlaceControl.h"

#include <QScrollBar>

inline QScrollBar* pictureRowBar(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* bar = place<QScrollBar>(parent, name, left, top, width, 255);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}

// A control made at its place in the design's twips, named as the design names it.
#pragma once

#include "platform/Twips.h"

#include <QString>
#include <QWidget>

template <class Control>
Control* place(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(twips(left), twips(top), twips(width), twips(height));
    return control;
}

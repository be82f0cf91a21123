// Painting in the map editor's window as a user does: a press and release of the mouse
// over a square of the display.
#pragma once

#include "mapeditor/MapEditor.h"
#include "mapeditor/MapPicture.h"

#include <QTest>

// The window's point over the middle of a square of the current map.
inline QPoint overSquare(const MapEditor& window, int column, int row)
{
    const QImage& display = MapEditor::state().controls().Display;
    const QZMap& map = MapEditor::state().currentMap;
    return QPoint(int((column + 0.5) * display.width() / map.width),
                  int((row + 0.5) * display.height() / map.height))
           + QPoint(window.Display->border, window.Display->border);
}

inline void clickSquare(MapEditor& window, int column, int row)
{
    QTest::mousePress(window.Display, Qt::LeftButton, {}, overSquare(window, column, row));
    QTest::mouseRelease(window.Display, Qt::LeftButton, {}, overSquare(window, column, row));
}

// The map editor's window as its model sees it: the controls the model changes and the
// screen it refreshes. The window implements it; tests use a recording one.
#pragma once

#include <QSize>

#include <string>

class MapEditorView {
public:
    virtual ~MapEditorView() = default;
    virtual void showNewMap(bool shown) = 0;          // the new-map panel
    virtual void selectMapSize(int entry) = 0;        // MapSizeBox's entry
    virtual void enableDisplay() = 0;
    virtual void showLegend(int i, const std::string& text) = 0;  // LegendText(i)
    virtual void borderSwatch(int index) = 0;         // ColorSelect(index) bordered, -1: none
    virtual void placeDisplay(QSize display) = 0;     // its outer size; it stays at its place
    virtual void refreshDisplay() = 0;                // the display's image onto the screen
    virtual void processPendingEvents() = 0;
};

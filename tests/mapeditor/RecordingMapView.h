// The map editor's window as a record: what the model last showed in each control and how
// often it refreshed the display.
#pragma once

#include "mapeditor/MapEditorView.h"

#include <array>
#include <string>

class RecordingMapView : public MapEditorView {
public:
    bool newMapShown = false;
    int mapSizeEntry = -1;
    bool displayEnabled = false;
    std::array<std::string, 7> legends;
    int borderedSwatch = -1;
    QSize display;
    int refreshes = 0;
    int eventPasses = 0;

    void showNewMap(bool shown) override { newMapShown = shown; }
    void selectMapSize(int entry) override { mapSizeEntry = entry; }
    void enableDisplay() override { displayEnabled = true; }
    void showLegend(int i, const std::string& text) override { legends[std::size_t(i)] = text; }
    void borderSwatch(int index) override { borderedSwatch = index; }
    void placeDisplay(QSize size) override { display = size; }
    void refreshDisplay() override { ++refreshes; }
    void processPendingEvents() override { ++eventPasses; }
};

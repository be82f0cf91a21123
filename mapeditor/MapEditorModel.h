// The map editor without its widgets: the map being painted, the current colour and
// tools, the stroke in progress, the three pictures of the view, and every handler of the
// window. The window forwards its events here; the model changes the window through
// MapEditorView and asks through the dialogs seam.
#pragma once

#include "mapeditor/MapEditorView.h"
#include "runtime/QZMap.h"

#include <QImage>

#include <string>
#include <string_view>

class MapEditorModel {
public:
    MapEditorModel();

    // The state kept while the window is closed, for the life of the program.
    QZMap currentMap;
    int currentColor = 0;  // red until a swatch is clicked
    bool isDrawing = false;
    int lastSquareX = -1;  // -1: the stroke has no sample yet
    int lastSquareY = -1;
    bool loadingMap = false;

    // The controls, fresh at every load of the window.
    struct Controls {
        bool onlyCurrent = false;  // "Show Current Color Only"
        bool deleteTicked = false;
        bool displayEnabled = false;
        bool newMapShown = false;
        int borderedSwatch = -1;
        QRgb faceColour = 0;
        QSize innerSize;  // the window's, at the last layout
        QImage Display;   // the display's persistent image, inside its border
        QImage backgroundResized;
        QImage Background;  // at the picture's own size; blank in the face colour at load
    };
    const Controls& controls() const { return controls_; }

    // The window loads: fresh controls in view, the boxes showing the map's legends, the
    // new-map panel shown. faceColour is the platform's colour for control faces.
    void Form_Load(MapEditorView& view, QRgb faceColour);
    void Form_Unload(const MapEditorView& view);  // that window goes; the state stays
    void Form_Resize(int innerWidth, int innerHeight);

    void FileNew_Click();
    void CreateNewMap_Click(std::string_view selectedSize);
    void FileOpen_Click();
    void FileSave_Click();
    void ViewBackground_Click();

    void ColorSelect_Click(int Index);
    void OnlyCurrent_Click(bool ticked);
    void delete_Click(bool ticked);
    void LegendText_Change(int Index, const std::string& text);

    // The pointer in the display's pixels, inside its border.
    void Display_MouseDown(double X, double Y);
    void Display_MouseMove(double X, double Y);
    void Display_MouseUp();

    void drawOn(int x1, int y1);  // the current tool on one square
    void RedrawMap();

private:
    // What box i shows for the map: its legend, or the initial text while that is empty.
    std::string legendShown(int i) const;

    void strokeSample(double X, double Y);
    void layout();
    void enableDisplay();
    void showNewMap(bool shown);

    Controls controls_;
    MapEditorView* view_;
};

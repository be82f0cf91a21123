// The map editor's handlers, step by step as the window raises them.
#include "mapeditor/MapEditorModel.h"

#include "mapeditor/MapEditorControls.h"
#include "mapeditor/MapFiles.h"
#include "mapeditor/MapGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/Numbers.h"
#include "platform/Rounding.h"

#include <utility>

namespace {

// Before its first layout the display is 6135 x 5055 twips.
const QSize FirstDisplaySize(6135 / 15, 5055 / 15);
constexpr QRgb White = 0xFFFFFFFF;

// While no window is loaded, nothing is shown.
class NoView : public MapEditorView {
public:
    void showNewMap(bool) override {}
    void selectMapSize(int) override {}
    void enableDisplay() override {}
    void showLegend(int, const std::string&) override {}
    void borderSwatch(int) override {}
    void placeDisplay(QSize) override {}
    void refreshDisplay() override {}
    void processPendingEvents() override {}
};
// Stands in as the view between windows, so a handler may call through view_ without testing for
// null.
NoView noView;

// A new QImage holds undefined pixels until it is filled, so the pictures are made through here.
QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

MapEditorModel::MapEditorModel() : view_(&noView) {}

// Replaces the controls but leaves the map, the current colour and the loaded legends alone, which
// is how a reopened window shows the same map. The fresh controls have displayEnabled false, so
// the pointer paints nothing until a map is created or File Open has run.
void MapEditorModel::Form_Load(MapEditorView& view, QRgb faceColour)
{
    // Set first: the legends and the new-map panel below are sent through view_, and must reach
    // the new window.
    view_ = &view;
    controls_ = Controls();
    controls_.faceColour = faceColour;
    // 6135 x 5055 twips make 409 x 337 pixels, and a border of 2 on each side leaves 405 x 333.
    const QSize inside = MapGeometry::insideBorder(FirstDisplaySize);
    controls_.Display = filled(inside, White);
    controls_.backgroundResized = filled(inside, faceColour);
    controls_.Background = filled(inside, faceColour);
    for (int i = 0; i < int(MapEditorControls::LegendBoxes.size()); ++i)
        view_->showLegend(i, legendShown(i));
    FileNew_Click();
}

void MapEditorModel::Form_Unload(const MapEditorView& view)
{
    // A window let go may be deleted after the next one has loaded.
    if (view_ == &view)
        view_ = &noView;
}

void MapEditorModel::Form_Resize(int innerWidth, int innerHeight)
{
    // Kept so that layout() can run again when a background is loaded, without a resize.
    controls_.innerSize = QSize(innerWidth, innerHeight);
    layout();
}

// Fits the pictures to the window: places the display, scales the background to its inside, then
// redraws the map on top. When displaySize refuses the window as too small, nothing changes and
// the last good pictures stay.
void MapEditorModel::layout()
{
    QSize display;
    if (!MapGeometry::displaySize(controls_.innerSize.width(), controls_.innerSize.height(),
                                  display))
        return;
    view_->placeDisplay(display);
    const QSize inside = MapGeometry::insideBorder(display);
    // Only a change of size needs a new image. Its white is shown by the refresh below until
    // RedrawMap covers it.
    if (controls_.Display.size() != inside)
        controls_.Display = filled(inside, White);
    view_->refreshDisplay();
    QImage& resized = controls_.backgroundResized;
    resized = filled(inside, controls_.faceColour);
    // COLORONCOLOR: nearest neighbour, each axis scaled by itself.
    const QImage& picture = controls_.Background;
    // Scaled from Background at its own size and not from the last result, so repeated resizing
    // loses no detail.
    Gdi::StretchBlt(resized, 0, 0, inside.width(), inside.height(), picture, 0, 0,
                    picture.width(), picture.height(), Gdi::SRCCOPY);
    RedrawMap();
}

// Builds the display anew from the background and then the map, so a deleted square shows the
// background again. Pending events are served last, and they may run other handlers of this model
// before the call returns.
void MapEditorModel::RedrawMap()
{
    QImage& display = controls_.Display;
    Gdi::BitBlt(display, 0, 0, display.width(), display.height(), controls_.backgroundResized, 0,
                0, Gdi::SRCCOPY);
    currentMap.Draw(display, display.width(), display.height(),
                    controls_.onlyCurrent ? currentColor : -1);
    view_->refreshDisplay();
    view_->processPendingEvents();
}

// Only offers the panel; the current map stays until CreateNewMap_Click replaces it.
void MapEditorModel::FileNew_Click()
{
    view_->selectMapSize(MapEditorControls::DefaultMapSize);
    showNewMap(true);
}

void MapEditorModel::CreateNewMap_Click(std::string_view selectedSize)
{
    showNewMap(false);
    // The side at the start of the entry: "16 x 16" gives 16. One that is no number stays
    // 0, and a side below 1 gives a map of no squares.
    std::int32_t n = 0;
    Rounding::toInt32(Numbers::readLeadingNumber(selectedSize).value, n);
    currentMap.Create(n, n);
    enableDisplay();
}

// Reads into a separate map, so a cancelled or failed open leaves the current one in place. The
// panel is hidden and the display enabled in either case.
void MapEditorModel::FileOpen_Click()
{
    showNewMap(false);
    // While this is set, LegendText_Change ignores changes of the boxes. Otherwise the initial
    // text shown for an empty legend, such as "Red", would be stored in the map as its legend.
    loadingMap = true;
    const std::string name = dialogs().inputBox("Open...");
    QZMap opened;
    // A failed open has said why and changes nothing.
    if (!name.empty() && MapFiles::openMap(name, opened)) {
        currentMap = std::move(opened);
        const std::string bg = currentMap.get_background();
        for (int i = 0; i < int(MapEditorControls::LegendBoxes.size()); ++i)
            view_->showLegend(i, legendShown(i));
        if (!bg.empty() && MapFiles::loadPicture(bg, controls_.Background))
            layout();
    }
    loadingMap = false;
    enableDisplay();
}

void MapEditorModel::FileSave_Click()
{
    showNewMap(false);
    const std::string name = dialogs().inputBox("Save as...");
    // An empty name saves nothing and says nothing; saveMap reports the outcome of the rest.
    if (!name.empty())
        MapFiles::saveMap(currentMap, name);
}

void MapEditorModel::ViewBackground_Click()
{
    const std::string name = dialogs().inputBox("Enter background filename");
    // The name is recorded only once its picture has loaded.
    if (name.empty() || !MapFiles::loadPicture(name, controls_.Background))
        return;
    currentMap.set_background(name);
    layout();
}

void MapEditorModel::ColorSelect_Click(int Index)
{
    currentColor = Index;
    controls_.borderedSwatch = Index;
    view_->borderSwatch(Index);
    // With only the current colour shown, a new colour changes what is visible, so the map is
    // drawn again.
    RedrawMap();
}

void MapEditorModel::OnlyCurrent_Click(bool ticked)
{
    controls_.onlyCurrent = ticked;
    RedrawMap();
}

// Needs no redraw: the tick only changes what later strokes do.
void MapEditorModel::delete_Click(bool ticked)
{
    controls_.deleteTicked = ticked;
}

void MapEditorModel::LegendText_Change(int Index, const std::string& text)
{
    if (!loadingMap)
        currentMap.set_legend(Index, text);
}

// Starts a stroke and takes its first sample at once, so a click without movement still paints a
// square. The -1 keeps the stroke from being joined to the end of the one before.
void MapEditorModel::Display_MouseDown(double X, double Y)
{
    if (!controls_.displayEnabled)
        return;
    isDrawing = true;
    lastSquareX = -1;
    Display_MouseMove(X, Y);
}

void MapEditorModel::Display_MouseMove(double X, double Y)
{
    if (!controls_.displayEnabled)
        return;
    if (isDrawing)
        strokeSample(X, Y);
    else
        RedrawMap();
}

void MapEditorModel::Display_MouseUp()
{
    isDrawing = false;
}

// Turns one pointer position into painted squares. On a 405 x 333 display with a 16 x 16 map,
// (100, 100) gives column 3 (1600 / 405 = 3.95) and row 4 (1600 / 333 = 4.80). If the last sample
// was column 1 in the same row, the walk paints columns 1, 2 and 3.
void MapEditorModel::strokeSample(double X, double Y)
{
    const QImage& display = controls_.Display;
    MapGeometry::GridPoint square;
    if (!MapGeometry::squareUnderPointer(X, Y, display.width(), display.height(),
                                         currentMap.width, currentMap.height, square))
        return;
    const auto paint = [this](MapGeometry::GridPoint p) { drawOn(p.column, p.row); };
    if (lastSquareX == -1)
        paint(square);
    else
        MapGeometry::strokeWalk({lastSquareX, lastSquareY}, square, paint);
    // Stored before RedrawMap, whose event handling may bring in the next sample, which has to
    // continue from this square.
    lastSquareX = square.column;
    lastSquareY = square.row;
    RedrawMap();
}

// Squares off the grid are dropped here and not in the walk, so a stroke may leave the map and
// come back.
void MapEditorModel::drawOn(int x1, int y1)
{
    if (x1 < 0 || y1 < 0 || x1 >= currentMap.width || y1 >= currentMap.height)
        return;
    // Squares are numbered row by row: on a map 16 wide, column 3 of row 4 is 4 * 16 + 3 = 67.
    const int o = y1 * currentMap.width + x1;
    // Painting sets the current colour. Deleting clears just that colour while only it is shown,
    // and otherwise clears the whole square.
    if (!controls_.deleteTicked)
        currentMap.set_offset(o, currentColor, true);
    else if (controls_.onlyCurrent)
        currentMap.set_offset(o, currentColor, false);
    else
        currentMap.set_offset_all(o, false);
}

// i must be 0 to 6, as the table is indexed without a check.
std::string MapEditorModel::legendShown(int i) const
{
    const std::string& legend = currentMap.get_legend(i);
    return legend.empty() ? MapEditorControls::LegendBoxes[std::size_t(i)].initialText : legend;
}

void MapEditorModel::enableDisplay()
{
    controls_.displayEnabled = true;
    view_->enableDisplay();
}

void MapEditorModel::showNewMap(bool shown)
{
    controls_.newMapShown = shown;
    view_->showNewMap(shown);
}

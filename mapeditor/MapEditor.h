// The map editor's window: the swatches and tools, the legend, the display and the new-map
// panel. It lives on its own, apart from the launcher and the workbench; its state
// (MapEditorModel) outlives it, so a closed and reopened window paints the same map.
#pragma once

#include "mapeditor/MapEditorModel.h"
#include "mapeditor/MapEditorView.h"

#include <QMainWindow>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class MapPicture;

class MapEditor : public QMainWindow, private MapEditorView {
public:
    MapEditor();  // Form_Load
    ~MapEditor() override;

    // The state every loading of the window shares, for the life of the program.
    static MapEditorModel& state();

    QWidget* Toolbar;
    std::array<QFrame*, 7> ColorSelect;
    QCheckBox* OnlyCurrent;
    QCheckBox* delete_;  // objectName "delete"
    QWidget* LegendFrame;
    QLabel* Label1;
    std::array<QLineEdit*, 7> LegendText;
    MapPicture* Display;
    MapPicture* backgroundResized;
    MapPicture* Background;
    QLabel* NewMap;
    QComboBox* MapSizeBox;
    QPushButton* CreateNewMap;
    QAction* FileNew;
    QAction* FileOpen;
    QAction* FileSave;
    QAction* ViewBackground;

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeToolbar(QWidget* inner);
    void makeLegend(QWidget* inner);
    void makeNewMapPanel(QWidget* inner);
    void makeMenus();
    void Form_Resize();
    // Each handler of the window runs its model's, the window kept alive meanwhile: a
    // redraw serves window events, and the window may be closed among them.
    template <class Handler>
    void handle(Handler handler);

    void showNewMap(bool shown) override;
    void selectMapSize(int entry) override;
    void enableDisplay() override;
    void showLegend(int i, const std::string& text) override;
    void borderSwatch(int index) override;
    void placeDisplay(QSize display) override;
    void refreshDisplay() override;
    void processPendingEvents() override;
};

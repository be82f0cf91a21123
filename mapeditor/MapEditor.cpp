// The map editor's window: its controls at their places, each event forwarded to the
// model kept for the program's life, and the model's changes shown.
#include "mapeditor/MapEditor.h"

#include "mapeditor/MapEditorControls.h"
#include "mapeditor/MapEditorPictures.h"
#include "mapeditor/MapGeometry.h"
#include "mapeditor/MapPicture.h"
#include "platform/Cp1252.h"
#include "platform/Faces.h"
#include "platform/Forms.h"
#include "platform/Gdi.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "runtime/QZ.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Changes one role in a copy of the control's palette and leaves the other colours alone. The role
// must be the one the control paints with: Window for the swatches, Base for the legend's edit
// boxes. Without auto-fill a plain frame would let its parent's background show through.
void setBackColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel and a width of 495 is 33
// pixels.
QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(twips(x), twips(y), twips(width), twips(height));
}

}  // namespace

// The model is built on the first call and outlives any one window, so a window opened later finds
// the same model. Handlers reach it without capturing the window.
MapEditorModel& MapEditor::state()
{
    static MapEditorModel kept;
    return kept;
}

// Controls are built before Form_Load, because the model gets this window there and can call back
// into its show and place methods. Among siblings the later one is stacked in front, which puts
// the New Map panel over the display.
MapEditor::MapEditor()
{
    setObjectName("MapEditor");
    setWindowTitle("Map Editor");
    auto* inner = new QWidget(this);
    inner->setObjectName("inner");
    setCentralWidget(inner);
    inner->installEventFilter(this);
    makeToolbar(inner);
    makeLegend(inner);
    const MapEditorModel::Controls& controls = state().controls();
    Display = new MapPicture(inner, "Display", controls.Display, MapGeometry::DisplayBorder);
    Display->setGeometry(twipsRect(0, 550, 6135, 5055));
    // Without tracking, Qt reports moves only while a button is held; the model also gets plain
    // hovering.
    Display->setMouseTracking(true);
    Display->setEnabled(false);  // until the first New or Open
    Display->installEventFilter(this);
    // A child of Display, so its position counts from the display's corner, unlike Background,
    // which belongs to the inner widget.
    backgroundResized = new MapPicture(Display, "backgroundResized", controls.backgroundResized, 0);
    backgroundResized->hide();
    Background = new MapPicture(inner, "Background", controls.Background, 0);
    Background->hide();
    makeNewMapPanel(inner);
    makeMenus();
    // A main window's size includes its menu bar, so the bar's height is added to keep the full
    // 5655 twips for the controls.
    resize(twips(7680), twips(5655) + menuBar()->sizeHint().height());
    state().Form_Load(*this, palette().color(QPalette::Button).rgb());
    Placement::place(*this);
}

// Qt deletes the child controls after this body has run, so the model can still use them during
// Form_Unload.
MapEditor::~MapEditor()
{
    state().Form_Unload(*this);
}

void MapEditor::makeToolbar(QWidget* inner)
{
    Toolbar = new QWidget(inner);
    Toolbar->setObjectName("Toolbar");
    for (std::size_t i = 0; i < ColorSelect.size(); ++i) {
        QFrame* swatch = new QFrame(Toolbar);
        swatch->setObjectName(QString("ColorSelect(%1)").arg(i));
        // The step of 480 is 15 less than the width, so neighbours overlap by that much: swatch 2
        // starts at 960, while swatch 1 ends at 975.
        swatch->setGeometry(twipsRect(480 * int(i), 0, 495, 495));
        setBackColour(swatch, QPalette::Window, QColor(Gdi::fromColorRef(QZ::ColorTable[i])));
        // A QFrame has no click signal, so presses on a swatch are picked up in eventFilter.
        swatch->installEventFilter(this);
        ColorSelect[i] = swatch;
    }
    OnlyCurrent = new QCheckBox("Show Current Color Only", Toolbar);
    OnlyCurrent->setObjectName("OnlyCurrent");
    OnlyCurrent->setGeometry(twipsRect(3600, 0, 2295, 255));
    // The clicked signal follows the user's clicks only; a setChecked from code would not reach
    // the model.
    connect(OnlyCurrent, &QCheckBox::clicked, this,
            [this](bool ticked) { handle([ticked] { state().OnlyCurrent_Click(ticked); }); });
    delete_ = new QCheckBox("Delete", Toolbar);
    delete_->setObjectName("delete");
    delete_->setGeometry(twipsRect(3600, 240, 2295, 255));
    // Unlike clicked above, toggled also fires when code changes the tick, so the model follows
    // the box either way.
    connect(delete_, &QCheckBox::toggled, this, [](bool ticked) { state().delete_Click(ticked); });
}

void MapEditor::makeLegend(QWidget* inner)
{
    LegendFrame = new QWidget(inner);
    LegendFrame->setObjectName("LegendFrame");
    Label1 = new QLabel("L E G E N D", LegendFrame);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(0, 0, 1935, 375));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Faces::timesNewRoman(15.75));
    QPalette text = Label1->palette();
    text.setColor(QPalette::WindowText, QColor(128, 64, 64));
    Label1->setPalette(text);
    for (std::size_t i = 0; i < LegendText.size(); ++i) {
        // Box i supplies the colour and tip of edit box i, so LegendBoxes needs at least as many
        // entries as LegendText.
        const MapEditorControls::LegendBox& box = MapEditorControls::LegendBoxes[i];
        auto* legend = new QLineEdit(LegendFrame);
        legend->setObjectName(QString("LegendText(%1)").arg(i));
        // Rows are 360 apart and 285 high, leaving a gap of 75: row 3 starts at 480 + 3 * 360 =
        // 1560.
        legend->setGeometry(twipsRect(50, 480 + 360 * int(i), 1770, 285));
        setBackColour(legend, QPalette::Base, QColor(box.red, box.green, box.blue));
        legend->setToolTip(box.toolTip);
        // Only what the user types reaches the map, not what the window shows.
        connect(legend, &QLineEdit::textEdited, this, [i](const QString& typed) {
            state().LegendText_Change(int(i), Cp1252::fromUnicode(typed));
        });
        LegendText[i] = legend;
    }
}

void MapEditor::makeNewMapPanel(QWidget* inner)
{
    NewMap = new QLabel(inner);
    NewMap->setObjectName("NewMap");
    const QPixmap picture = MapEditorPictures::newMapPanel();
    NewMap->setPixmap(picture);
    NewMap->setGeometry(QRect(QPoint(twips(1560), twips(1560)), picture.size()));
    NewMap->hide();
    MapSizeBox = new QComboBox(NewMap);
    MapSizeBox->setObjectName("MapSizeBox");
    for (const char* size : MapEditorControls::MapSizes)
        MapSizeBox->addItem(size);
    MapSizeBox->move(twips(360), twips(2280));
    // The height comes from the size hint, since it depends on the font and style in use.
    MapSizeBox->resize(twips(2535), MapSizeBox->sizeHint().height());
    CreateNewMap = new QPushButton("&Ok!", NewMap);
    CreateNewMap->setObjectName("CreateNewMap");
    CreateNewMap->setGeometry(twipsRect(3120, 2280, 975, 375));
    // The model receives the text of the chosen entry, not its index, read at the moment of the
    // click.
    connect(CreateNewMap, &QPushButton::clicked, this, [this] {
        handle([this] { state().CreateNewMap_Click(Cp1252::fromUnicode(MapSizeBox->currentText())); });
    });
}

void MapEditor::makeMenus()
{
    QMenu* FileMnu = menuBar()->addMenu("&File");
    FileMnu->setObjectName("FileMnu");
    FileNew = FileMnu->addAction("&New Map...");
    FileNew->setObjectName("FileNew");
    connect(FileNew, &QAction::triggered, this, [this] { handle([] { state().FileNew_Click(); }); });
    FileOpen = FileMnu->addAction("&Open Map...");
    FileOpen->setObjectName("FileOpen");
    connect(FileOpen, &QAction::triggered, this, [this] { handle([] { state().FileOpen_Click(); }); });
    FileMnu->addSeparator()->setObjectName("fs1");
    FileSave = FileMnu->addAction("&Save Map");
    FileSave->setObjectName("FileSave");
    connect(FileSave, &QAction::triggered, this, [this] { handle([] { state().FileSave_Click(); }); });
    QMenu* ViewMnu = menuBar()->addMenu("&View");
    ViewMnu->setObjectName("ViewMnu");
    ViewBackground = ViewMnu->addAction("&Over Background...");
    ViewBackground->setObjectName("ViewBackground");
    connect(ViewBackground, &QAction::triggered, this,
            [this] { handle([] { state().ViewBackground_Click(); }); });
}

// The scope object lives until the handler has returned or thrown, so it also covers events
// processed in the middle of the handler. Ticking Delete, typing in the legend and releasing the
// mouse call the model without it.
template <class Handler>
void MapEditor::handle(Handler handler)
{
    const Forms::HandlerScope running(*this);
    handler();
}

// The toolbar spans the full width at the top and the legend keeps its fixed width at the right
// edge below it. Both are in place before the model hears of the new size.
void MapEditor::Form_Resize()
{
    const QSize inner = centralWidget()->size();
    Toolbar->setGeometry(0, 0, inner.width(), MapGeometry::ToolbarHeight);
    LegendFrame->setGeometry(inner.width() - MapGeometry::LegendWidth, MapGeometry::ToolbarHeight,
                             MapGeometry::LegendWidth, inner.height() - MapGeometry::ToolbarHeight);
    handle([inner] { state().Form_Resize(inner.width(), inner.height()); });
}

// Returning true consumes an event; false lets the watched control handle it as usual, which the
// resize needs.
bool MapEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        Form_Resize();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress)
        for (std::size_t i = 0; i < ColorSelect.size(); ++i)
            if (watched == ColorSelect[i]) {
                handle([i] { state().ColorSelect_Click(int(i)); });
                return true;
            }
    if (watched != Display)
        return false;
    // The model counts the display's pixels from inside its border. Only a mouse event is
    // one: the cast waits for the type's test.
    const auto at = [event] {
        // With a border of b pixels, a press at (b + 10, b + 5) becomes (10, 5). A press on the
        // left or top border gives a negative coordinate, which is passed on unchanged.
        return static_cast<const QMouseEvent*>(event)->position()
            - QPointF(MapGeometry::DisplayBorder, MapGeometry::DisplayBorder);
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The position is read into the capture before the handler starts, so the handler does not
        // depend on the event.
        handle([p = at()] { state().Display_MouseDown(p.x(), p.y()); });
        return true;
    case QEvent::MouseMove:
        handle([p = at()] { state().Display_MouseMove(p.x(), p.y()); });
        return true;
    case QEvent::MouseButtonRelease:
        state().Display_MouseUp();
        return true;
    default:
        return false;
    }
}

// Closing goes through Forms::unload in place of the base class's handling; the event itself is
// neither accepted nor ignored here.
void MapEditor::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}

void MapEditor::showNewMap(bool shown)
{
    NewMap->setVisible(shown);
    if (shown)
        NewMap->raise();  // in front of the display
}

// Entries count from 0 in the order of MapSizes; -1 would clear the choice.
void MapEditor::selectMapSize(int entry)
{
    MapSizeBox->setCurrentIndex(entry);
}

void MapEditor::enableDisplay()
{
    Display->setEnabled(true);
}

// Setting the text from code does not emit textEdited, so showing a legend never feeds back into
// LegendText_Change. The index is not checked and must lie within LegendText.
void MapEditor::showLegend(int i, const std::string& text)
{
    LegendText[std::size_t(i)]->setText(Cp1252::toUnicode(text));
}

// The frame is removed from the other swatches in the same pass, so at most one has a border; an
// index outside the row, such as -1, leaves none.
void MapEditor::borderSwatch(int index)
{
    for (std::size_t i = 0; i < ColorSelect.size(); ++i)
        ColorSelect[i]->setFrameStyle(int(i) == index ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void MapEditor::placeDisplay(QSize display)
{
    Display->resize(display);
}

// The two background pictures take the size of their images, while the display's own size is left
// to placeDisplay.
void MapEditor::refreshDisplay()
{
    for (MapPicture* picture : {backgroundResized, Background})
        picture->resize(picture->image.size());
    // Paints at once, where update() would wait for the event loop, so a change shows even while a
    // handler is still running.
    Display->repaint();
}

// Waiting events are delivered inside the caller, so another handler can run before this returns;
// the caller's state must be consistent by then.
void MapEditor::processPendingEvents()
{
    QCoreApplication::processEvents();
}

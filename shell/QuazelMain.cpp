/*
 * Shows the games on a tray and opens an action panel for the one that is clicked. The constructor
 * builds the controls and loads a background, then listGames fills GameList and GameCount, from
 * which scrollbar_Change draws the visible tiles into the tray's image. A click is turned back
 * into a game number by the same layout code, stored in QZ::CurrentGame and shown in the panel.
 * While the panel is open the tray, its bar and the create button are disabled; Cancel reverses
 * that, and Work hands over to GameEditor and unloads this window. The bar's enabled flag also
 * decides whether a change of its value draws anything.
 */
#include "shell/QuazelMain.h"

#include "mapeditor/MapEditor.h"
#include "platform/Dialogs.h"
#include "platform/Faces.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "platform/Placement.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "runtime/QZ.h"
#include "shell/GameEditor.h"
#include "shell/GameTile.h"
#include "shell/LauncherLayout.h"
#include "shell/LauncherPictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <random>

namespace {

// A 600 x 418 window less a frame of 3-pixel borders and a 25-pixel caption; the tray's
// tiles are laid out on this width.
constexpr int InnerWidth = 594;
// In numbers: 600 - 3 - 3 = 594 across, and 418 - 25 - 3 = 390 down, where only the bottom border
// is taken off beside the caption.
constexpr int InnerHeight = 390;
constexpr QSize ActionWindowSize(393, 153);

// The first column is matched against objectName, so it must equal the names given in
// makeActionWindow; the button held in delete_ is found as "delete".
const char* const hints[][2] = {
    {"PlayGame", "Play the game!"},
    {"Work", "You can work on a game that is not finished yet, or change a completed game."},
    {"Pack", "You can pack up a game to give it to your friends or put on the Internet."},
    {"delete", "If you delete a game, it is removed permanently from your computer."},
    {"Cancel", "Press cancel to look at a different game."},
};

// The parent owns the button. An "&" in the text makes the next letter its Alt shortcut.
QPushButton* button(QWidget* parent, const char* name, const char* text, const QRect& geometry)
{
    auto* made = new QPushButton(QString::fromLatin1(text), parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    return made;
}

// The word is painted into the icon and the button's own text stays empty, so these buttons have
// no Alt shortcut.
QPushButton* pictureButton(QWidget* parent, const char* name, const char* word, const char* tip,
                           int left)
{
    QPushButton* made = button(parent, name, "", QRect(left, 352, 104, 34));
    made->setIcon(QPixmap::fromImage(LauncherPictures::wordButton(QString::fromLatin1(word))));
    // Without this the style's default icon size would shrink the picture.
    made->setIconSize(QSize(LauncherPictures::Width, LauncherPictures::Height));
    made->setToolTip(QString::fromLatin1(tip));
    return made;
}

// "qzd\quazel1.jpg" or "qzd\quazel2.jpg"; a missing one leaves the window without a picture.
QImage loadBackground()
{
    // QZ::Main seeds this generator from the time of day in whole seconds before it asks for the
    // launcher.
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    const int n = LauncherLayout::backgroundNumber(draw(Random::generator()));
    const std::string name = "qzd\\quazel" + std::to_string(n) + ".jpg";
    QString path;
    QImage picture;
    // The file is loaded only when its name resolves. If it does not, the null image goes back,
    // and QPainter draws nothing for a null image, so the painting code needs no check.
    if (GamePath::resolve(GamePath::programDirectory(), name, "qzd", path))
        Picture::load(path, picture);
    return picture;
}

}  // namespace

// The image gets the widget's size once, here. A later resize of the widget would not enlarge it.
PictureSurface::PictureSurface(QWidget* parent, const QRect& geometry)
    : QWidget(parent), image(geometry.size(), QImage::Format_RGB32)
{
    setGeometry(geometry);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(palette().color(QPalette::Base));
}

// Only copies the kept image, so code that draws into it must call update() afterwards for the
// change to show.
void PictureSurface::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, image);
}

QuazelMain::QuazelMain()
{
    setObjectName("QuazelMain");
    setWindowTitle("Quazel");
    // Override cursors stack, so this one needs the restoreOverrideCursor at the end of the
    // constructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    makeControls();
    scrollbar->setEnabled(false);  // its change handler draws nothing while the window is set up
    background_ = loadBackground();
    setFixedSize(InnerWidth, InnerHeight);
    // A new bar stands at 0, so raising the minimum moves it to 1 and emits valueChanged, which
    // the disabled bar makes harmless. Positions start at 1 because 0 stands for "no game" in a
    // click's result.
    scrollbar->setMinimum(1);
    listGames();
    // Needs the fixed size set above: (594 - 393) / 2 = 100 and (390 - 153) / 2 = 118 in whole
    // pixels.
    ActionWindow->move((width() - ActionWindowSize.width()) / 2,
                       (height() - ActionWindowSize.height()) / 2);
    Placement::place(*this);
    QCoreApplication::processEvents();
    scrollbar->setEnabled(true);
    // Enabling the bar emits no valueChanged, so the first page has to be drawn by a direct call.
    scrollbar_Change();
    QApplication::restoreOverrideCursor();
}

void QuazelMain::makeControls()
{
    Label1 = new QLabel("Click on a game!", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 168, 177, 17);
    Label1->setStyleSheet("color: yellow; background: transparent;");
    QFont labelFont = Faces::arial(9.75);
    labelFont.setBold(true);
    labelFont.setItalic(true);
    Label1->setFont(labelFont);
    GameTray = new PictureSurface(this, QRect(0, 200, InnerWidth, 121));
    GameTray->setObjectName("GameTray");
    GameTray->setToolTip("Click on a game to play, edit, pack, or delete it");
    // PictureSurface has no mouse handling of its own; presses on the tray reach
    // GameTray_MouseDown through eventFilter.
    GameTray->installEventFilter(this);
    scrollbar = new QScrollBar(Qt::Horizontal, this);
    scrollbar->setObjectName("scrollbar");
    scrollbar->setGeometry(0, 320, InnerWidth, 17);
    scrollbar->setSingleStep(1);
    scrollbar->setPageStep(1);
    // Tracking on, so valueChanged follows the thumb while it is dragged (scrollbar_Scroll).
    connect(scrollbar, &QScrollBar::valueChanged, this, &QuazelMain::scrollbar_Change);
    // Made after the tray, because later siblings lie on top: the panel covers rows 118 to 270 of
    // the window and the tray starts at row 200. The buttons made below it start at row 352, clear
    // of the panel.
    makeActionWindow();
    ExitButton = pictureButton(this, "ExitButton", "EXIT", "Exit Quazel", 8);
    connect(ExitButton, &QPushButton::clicked, this, &QuazelMain::ExitButton_Click);
    CreateButton = pictureButton(this, "CreateButton", "CREATE", "Write a new game of your own!", 120);
    connect(CreateButton, &QPushButton::clicked, this, &QuazelMain::CreateButton_Click);
    LaunchMapEditor = button(this, "LaunchMapEditor", "&Map Editor", QRect(408, 352, 73, 33));
    connect(LaunchMapEditor, &QPushButton::clicked, this, &QuazelMain::LaunchMapEditor_Click);
}

void QuazelMain::makeActionWindow()
{
    ActionWindow = new QFrame(this);
    ActionWindow->setObjectName("ActionWindow");
    ActionWindow->resize(ActionWindowSize);
    ActionWindow->setAutoFillBackground(true);
    ActionWindow->setBackgroundRole(QPalette::Base);
    // Without tracking, Qt sends mouse moves only while a button is held, and the hints would not
    // follow the pointer.
    ActionWindow->setMouseTracking(true);
    ActionWindow->installEventFilter(this);
    // An explicitly hidden child stays hidden when its window is shown, so the panel waits for a
    // click on a game.
    ActionWindow->hide();
    GamePicture = new PictureSurface(ActionWindow, QRect(8, 8, 129, 137));
    GamePicture->setObjectName("GamePicture");
    GamePicture->setMouseTracking(true);
    GamePicture->installEventFilter(this);
    PlayGame = button(ActionWindow, "PlayGame", "&Play this Game", QRect(152, 8, 225, 41));
    QFont playFont = Faces::sansSerif(12);
    playFont.setBold(true);
    PlayGame->setFont(playFont);
    Work = button(ActionWindow, "Work", "&Work on this Game", QRect(152, 56, 105, 25));
    Pack = button(ActionWindow, "Pack", "Pa&ck it Up", QRect(272, 56, 105, 25));
    delete_ = button(ActionWindow, "delete", "&Delete it", QRect(152, 88, 105, 25));
    Cancel = button(ActionWindow, "Cancel", "&Cancel", QRect(272, 88, 105, 25));
    for (QPushButton* hinted : {PlayGame, Work, Pack, delete_, Cancel}) {
        hinted->setMouseTracking(true);
        // A move over a button is its own: the panel under it would empty the hint.
        hinted->setAttribute(Qt::WA_NoMousePropagation);
        hinted->installEventFilter(this);
    }
    connect(PlayGame, &QPushButton::clicked, this, &QuazelMain::notEnabled_Click);
    connect(Pack, &QPushButton::clicked, this, &QuazelMain::notEnabled_Click);
    connect(delete_, &QPushButton::clicked, this, &QuazelMain::notEnabled_Click);
    connect(Work, &QPushButton::clicked, this, &QuazelMain::Work_Click);
    connect(Cancel, &QPushButton::clicked, this, &QuazelMain::Cancel_Click);
    Help = new QLabel(ActionWindow);
    Help->setObjectName("Help");
    Help->setGeometry(152, 120, 225, 25);
    Help->setWordWrap(true);  // the longer hints take two lines
    Help->setForegroundRole(QPalette::Text);
}

// Call it with the bar disabled, as both callers do: a new maximum can move the value, and the
// handler would then draw in the middle of the update. Twelve games give the positions 1 to 12.
void QuazelMain::listGames()
{
    QZ::ListGames(GameList, GameCount);
    // With no games the bar keeps its one position 1: it pages nothing.
    scrollbar->setMaximum(std::max<int>(GameCount, 1));
}

void QuazelMain::scrollbar_Change()
{
    if (!scrollbar->isEnabled())
        return;
    drawTrayGround(*GameTray);
    const int first = LauncherLayout::pagePosition(scrollbar->value(), GameCount);
    // One left edge per tile to draw, the k-th belonging to game first + k: if first is 6, the
    // third edge (k = 2) gets game 8. With no edges only the bare ground is left.
    const std::vector<int> lefts = LauncherLayout::tileLefts(GameTray->width(), first, GameCount);
    for (std::size_t k = 0; k < lefts.size(); ++k)
        drawGameTile(GameTray->image, GameList(first + int(k)), lefts[k], LauncherLayout::TileY,
                     LauncherLayout::tileWidth(GameTray->width()));
    GameTray->update();
}

void QuazelMain::GameTray_MouseDown(double x)
{
    // Takes the same tray width, bar value and count as the drawing does, so that a click finds
    // the tile seen under it. These must change together.
    const int chosen = LauncherLayout::chosenGame(x, GameTray->width(), scrollbar->value(), GameCount);
    if (chosen == 0)
        return;
    DisableTray();
    // Outlives the panel: Cancel hides the panel but leaves this choice as it is.
    QZ::CurrentGame = GameList(chosen);
    drawTrayGround(*GamePicture);
    // The tile keeps the tray's tile width, not one worked out from the smaller panel picture, so
    // it looks the same in both places.
    drawGameTile(GamePicture->image, QZ::CurrentGame, 20, 10, LauncherLayout::tileWidth(GameTray->width()));
    GamePicture->update();
    ActionWindow->show();
}

void QuazelMain::Cancel_Click()
{
    ActionWindow->hide();
    GamePicture->image.fill(palette().color(QPalette::Base));
    GamePicture->update();
    // The tray needs no redraw, since its image was not touched while it was disabled.
    EnableTray();
}

void QuazelMain::Work_Click()
{
    QZ::SetLastGood("QuazelMain.Work_click: begin");
    QZ::SetLastGood("QuazelMain.Work_click: About to show GameEditor");
    Forms::get<GameEditor>().show();
    QZ::SetLastGood("QuazelMain.Work_click: GameEditor Shown");
    // Comes after the editor is shown, so there is no moment with neither window up. Nothing below
    // may use a member of this window.
    Forms::unload<QuazelMain>();
    QZ::SetLastGood("QuazelMain.Work_click: unloaded QuazelMain");
}

void QuazelMain::notEnabled_Click()
{
    dialogs().messageBox("This feature is not enabled yet-- sorry!");
}

void QuazelMain::CreateButton_Click()
{
    // A failed new game has been explained already, and nothing on disk changed.
    if (QZ::CreateNewGame().empty())
        return;
    // The same sequence as in the constructor: disabled while the list and the range change, then
    // one draw. It is done before the message, so the new list is already on the tray while the
    // user reads.
    scrollbar->setEnabled(false);
    listGames();
    scrollbar->setEnabled(true);
    scrollbar_Change();
    dialogs().messageBox("Your new game is ready for you to work on it!  Just find the white box "
                         "with the red X and click on it, then select the Work button.");
}

void QuazelMain::LaunchMapEditor_Click()
{
    Forms::get<MapEditor>().show();
}

void QuazelMain::ExitButton_Click()
{
    // At once: no window's closing handler runs and nothing asks a question.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // This only tells the event loop to end and then returns; the windows are hidden first so that
    // none lingers until it does.
    QCoreApplication::exit(0);
}

void QuazelMain::DisableTray()
{
    setTrayEnabled(false);
}

void QuazelMain::EnableTray()
{
    setTrayEnabled(true);
}

// The exit and map editor buttons are left out and keep working while the panel is open.
void QuazelMain::setTrayEnabled(bool enabled)
{
    GameTray->setEnabled(enabled);
    scrollbar->setEnabled(enabled);
    CreateButton->setEnabled(enabled);
}

// The background under the tray, from its left end: wipes the tiles, and gives the panel's
// tile the ground its white title and author are read on in the tray.
void QuazelMain::drawTrayGround(PictureSurface& surface) const
{
    // Shows wherever the picture does not reach, and everywhere when no picture was loaded.
    surface.image.fill(palette().color(QPalette::Window));
    // The source starts at the tray's corner (0, 200) and has the surface's size: 594 x 121 for
    // the tray, 129 x 137 for the panel's picture. The temporary painter ends with the statement,
    // leaving the image free for the tile's drawing.
    QPainter(&surface.image).drawImage(QPoint(0, 0), background_, QRect(GameTray->pos(), surface.size()));
}

// A control without a row changes nothing, so the last hint stays until the pointer moves over
// another button, the panel or its picture. The tray also gets here when the mouse is dragged over
// it, and matches nothing.
void QuazelMain::showHint(QObject* control)
{
    for (const auto& hint : hints)
        if (control->objectName() == QLatin1String(hint[0]))
            Help->setText(QString::fromLatin1(hint[1]));
    if (control == ActionWindow || control == GamePicture)
        Help->clear();
}

void QuazelMain::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, background_);
}

void QuazelMain::keyPressEvent(QKeyEvent* event)
{
    // Buttons outside a dialog leave Enter and Esc to their window.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A focused button goes before the default one: with the focus on Cancel, Enter cancels and
    // does not play. PlayGame gets Enter only when no usable button has the focus and the panel is
    // open.
    if (enter && focused != nullptr && focused->isVisible() && focused->isEnabled())
        focused->click();
    else if (enter && ActionWindow->isVisible())
        PlayGame->click();
    else if (event->key() == Qt::Key_Escape && ActionWindow->isVisible())
        Cancel->click();
    else
        QWidget::keyPressEvent(event);
}

void QuazelMain::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}

bool QuazelMain::eventFilter(QObject* watched, QEvent* event)
{
    // A filter sees mouse events even for a disabled widget, hence the explicit isEnabled test.
    // Any mouse button counts, and the position is relative to the tray.
    if (watched == GameTray && event->type() == QEvent::MouseButtonPress && GameTray->isEnabled())
        GameTray_MouseDown(static_cast<QMouseEvent*>(event)->position().x());
    else if (event->type() == QEvent::MouseMove)
        showHint(watched);
    // The base returns false, so the event still reaches the watched control; without that the
    // buttons could not be clicked.
    return QWidget::eventFilter(watched, event);
}

// The sprite painter: its controls as loaded, the logo taken from the code editor, the
// palette picture, and the drawing colour picked by synthetic mouse events.
#include "editor/CodeEditor.h"
#include "editor/EditorPictures.h"
#include "mapeditor/PalettePicture.h"
#include "mapeditor/SpriteEditor.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// The window loaded as the workbench would find it; nothing left loaded afterwards.
struct Painter {
    // The reference is good until the destructor unloads the window, so a test must not keep it,
    // or a control taken from it, beyond the Painter.
    SpriteEditor& window = Forms::get<SpriteEditor>();

    // Loading the painter also loads the code editor for its logo, so both have to go, or the next
    // test would start with windows left from this one.
    ~Painter()
    {
        Forms::unload<SpriteEditor>();
        if (CodeEditor* editor = Forms::find<CodeEditor>()) {
            // Set before close(), so that the flag already holds while the editor handles its
            // closing.
            editor->reallyunload = true;
            editor->close();
        }
        // No event loop runs between the tests, so deletions put off with deleteLater are carried
        // out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The picked colour is kept as the background of the DrawColor label; this is where the tests
    // read the outcome of a pick.
    QColor drawColor() const { return window.DrawColor->palette().color(QPalette::Window); }
};

// A mouse event at a pixel of the box's picture: `button` changes, `held` are down after it.
void send(PictureBox* box, QEvent::Type type, QPoint pixel, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    // Pixels count from inside the border, which is 2 wide here: pixel (0, 0) of the picture is
    // (2, 2) of the widget. Pixels outside the picture are allowed and give positions on the
    // border or beyond it.
    const QPointF at = box->contentsRect().topLeft() + pixel;
    QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers before it returns, so the colour can be checked on the next line and the
    // event may live on the stack. It goes straight to the box, even when the position lies
    // outside it or the window is not shown.
    QCoreApplication::sendEvent(box, &event);
}

void press(PictureBox* box, QPoint pixel, Qt::MouseButton button)
{
    send(box, QEvent::MouseButtonPress, pixel, button, button);
}

void move(PictureBox* box, QPoint pixel, Qt::MouseButtons held)
{
    // A move changes no button, hence NoButton; which buttons are down is told by held alone.
    send(box, QEvent::MouseMove, pixel, Qt::NoButton, held);
}

// Takes the expected colour from the picture itself, not from the widget, so a shift between the
// pointer and the picture shows up as a wrong colour.
QColor paletteColour(QPoint pixel)
{
    return QColor(PalettePicture::picture().pixel(pixel));
}

TEST(SpriteEditorTest, ControlsAsLoaded)
{
    Painter painter;
    SpriteEditor& w = painter.window;
    EXPECT_EQ(w.windowTitle(), "Quazel Sprite Editor");
    EXPECT_EQ(w.centralWidget()->size(), QSize(403, 315));
    EXPECT_EQ(w.Toolbar1->geometry(), QRect(0, 0, 43, 315));
    EXPECT_EQ(w.CurrentFrame->geometry(), QRect(280, 48, 81, 73));
    EXPECT_EQ(w.Palettep->geometry(), QRect(64, 88, 204, 204));  // its picture and border
    EXPECT_EQ(w.ToolbarImages->geometry(), QRect(224, 160, 80, 32));
    EXPECT_EQ(w.Label1->geometry(), QRect(64, 48, 41, 25));
    EXPECT_EQ(w.Label1->text(), "Draw Color");
    EXPECT_EQ(w.DrawColor->geometry(), QRect(112, 48, 153, 33));
    // The window is not shown here, so isVisible() would be false for every control; isVisibleTo()
    // tells whether the strip would appear along with the window.
    EXPECT_FALSE(w.Strip->isVisibleTo(&w));
    // Until something is picked, the drawing colour is the window's own background.
    EXPECT_EQ(painter.drawColor(), w.palette().color(QPalette::Window));

    // The logo is the code editor's, which was loaded for it and stays hidden.
    ASSERT_TRUE(Forms::isLoaded<CodeEditor>());
    EXPECT_FALSE(Forms::get<CodeEditor>().isVisible());
    EXPECT_EQ(w.Logo->geometry(), QRect(280, 0, 105, 27));
    // Grabbing the contents alone leaves the border out of the comparison.
    EXPECT_EQ(w.Logo->grab(w.Logo->contentsRect()).toImage(), EditorPictures::logo().toImage());
    EXPECT_EQ(w.Picture1->geometry(), QRect(40, 0, 241, 27));

    // The canvas is black inside its border, the palette shows its picture.
    const QImage canvas = w.CurrentFrame->grab(w.CurrentFrame->contentsRect()).toImage();
    // The box is 81 x 73 and its border takes 2 pixels on each side, which leaves 77 x 69 and
    // makes (76, 68) the last pixel.
    EXPECT_EQ(canvas.size(), QSize(77, 69));
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(76, 68), QColor(Qt::black));
    // Images of different formats compare as unequal even with the same pixels, so the grab is
    // first brought to the picture's format.
    EXPECT_EQ(w.Palettep->grab(w.Palettep->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32),
              PalettePicture::picture());
}

TEST(SpriteEditorTest, TheFileMenuHoldsItsItemsWhichDoNothing)
{
    Painter painter;
    SpriteEditor& w = painter.window;
    QMenu* file = w.menuBar()->findChild<QMenu*>("FileMnu");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), "&File");
    std::vector<std::string> items;
    for (QAction* item : file->actions())
        items.push_back(item->objectName().toStdString() + " " + item->text().toStdString());
    // Each entry is the object name, a space and the text; fs1 has no text, so its entry ends with
    // the space.
    EXPECT_EQ(items, (std::vector<std::string>{"NewSpriteMnu &New Sprite",
                                               "EditExistingMnu &Edit Existing Sprite...", "fs1 ",
                                               "ExitMnu E&xit Sprite Editor"}));
    // The name belongs to an action in the File menu as well as to the submenu; asking for a QMenu
    // picks the submenu.
    QMenu* newSprite = w.findChild<QMenu*>("NewSpriteMnu");
    ASSERT_NE(newSprite, nullptr);
    items.clear();
    for (QAction* item : newSprite->actions())
        items.push_back(item->objectName().toStdString() + " " + item->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"NewSimple &Simple", "NewAnimatedMnu &Animated",
                                               "NewRotating &Rotating"}));
    // Shown first, so that an item which closed or hid the window, such as the exit item, would be
    // caught by the visibility check below.
    w.show();
    for (QAction* item : w.findChildren<QAction*>())
        item->trigger();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(painter.drawColor(), w.palette().color(QPalette::Window));
}

// On the canvas the right button picks the colour under the pointer, and the canvas is black until
// something is drawn on it.
TEST(SpriteEditorTest, ARightButtonPressOnTheUntouchedCanvasPicksBlack)
{
    Painter painter;
    press(painter.window.CurrentFrame, QPoint(10, 20), Qt::RightButton);
    EXPECT_EQ(painter.drawColor(), QColor(Qt::black));
}

// The steps visit the three parts of the picture: shaded hues down to row 139, the grey ramp at
// row 150, and the cells from row 160 on. One press starts the drag and no release follows; each
// move carries its held button, and the colour has to follow at once.
TEST(SpriteEditorTest, ADragAcrossThePaletteFollowsThePointer)
{
    Painter painter;
    PictureBox* palette = painter.window.Palettep;
    struct Step {
        const char* what;
        QPoint pixel;
    } const steps[] = {
        {"red, light", QPoint(0, 10)},
        {"green, pure", QPoint(66, 70)},
        {"blue, dark", QPoint(133, 130)},
        {"grey ramp", QPoint(100, 150)},
        {"a cell", QPoint(190, 190)},
        {"the last pixel", QPoint(199, 199)},
    };
    press(palette, QPoint(199, 0), Qt::LeftButton);
    EXPECT_EQ(painter.drawColor(), paletteColour(QPoint(199, 0)));
    for (const Step& s : steps) {
        move(palette, s.pixel, Qt::LeftButton);
        EXPECT_EQ(painter.drawColor(), paletteColour(s.pixel)) << s.what;
    }
    // Any button picks: the right one, the middle one.
    move(palette, QPoint(5, 180), Qt::RightButton);
    EXPECT_EQ(painter.drawColor(), paletteColour(QPoint(5, 180)));
    // Cells are 20 pixels wide, so x 5 and x 25 lie in neighbouring cells and the pick has to
    // change again for this button.
    move(palette, QPoint(25, 180), Qt::MiddleButton);
    EXPECT_EQ(painter.drawColor(), paletteColour(QPoint(25, 180)));
}

// Covers both boxes that can pick, as a pointer merely passing over them must not replace the
// colour.
TEST(SpriteEditorTest, MovingWithoutAButtonChangesNothing)
{
    Painter painter;
    const QColor before = painter.drawColor();
    move(painter.window.Palettep, QPoint(50, 50), Qt::NoButton);
    move(painter.window.CurrentFrame, QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(painter.drawColor(), before);
}

TEST(SpriteEditorTest, ALeftButtonDragOnTheCanvasDrawsNothing)
{
    Painter painter;
    SpriteEditor& w = painter.window;
    w.show();
    const QImage before = w.CurrentFrame->grab().toImage();
    const QColor colour = painter.drawColor();
    press(w.CurrentFrame, QPoint(3, 3), Qt::LeftButton);
    // The path runs from (3, 1) to (66, 33), all inside the 77 x 69 canvas, so leaving the picture
    // cannot be the reason that nothing changes.
    for (int x = 3; x < 70; x += 7)
        move(w.CurrentFrame, QPoint(x, x / 2), Qt::LeftButton);
    EXPECT_EQ(w.CurrentFrame->grab().toImage(), before);
    EXPECT_EQ(painter.drawColor(), colour);
}

// A position outside the picture has no pixel to read, so the pick is skipped and the colour of
// the last position inside stays.
TEST(SpriteEditorTest, ADragThatLeavesThePictureKeepsTheLastColour)
{
    Painter painter;
    PictureBox* palette = painter.window.Palettep;
    press(palette, QPoint(40, 60), Qt::LeftButton);
    const QColor last = paletteColour(QPoint(40, 60));
    // The near misses lie one step past an edge: -1 before column 0, 200 after column 199. The far
    // ones show that distance makes no difference.
    for (QPoint outside : {QPoint(-1, 60), QPoint(200, 60), QPoint(40, -3), QPoint(40, 200),
                           QPoint(-500, -500), QPoint(100000, 100000)}) {
        move(palette, outside, Qt::LeftButton);
        EXPECT_EQ(painter.drawColor(), last) << outside.x() << "," << outside.y();
    }
    // Likewise for the right button dragged off the canvas, onto the palette's colours.
    PictureBox* canvas = painter.window.CurrentFrame;
    press(canvas, QPoint(1, 1), Qt::RightButton);
    // The canvas picture starts at (282, 50) in the window and the palette picture at (66, 90), so
    // (-216, 40) is the palette's pixel (0, 0). The events still go to the canvas, which must not
    // read the palette's colour.
    for (QPoint outside : {QPoint(77, 10), QPoint(10, 69), QPoint(-1, -1), QPoint(-216, 40)}) {
        move(canvas, outside, Qt::RightButton);
        EXPECT_EQ(painter.drawColor(), QColor(Qt::black)) << outside.x() << "," << outside.y();
    }
}

// Checks the layout the drag test relies on by properties and not by exact colours: the hue
// changes along a row, and each hue runs from near white at row 0 to near black at row 139.
TEST(SpriteEditorTest, ThePaletteShadesItsHuesAndHoldsAGreyRampAndCells)
{
    const QImage palette = PalettePicture::picture();
    ASSERT_EQ(palette.size(), QSize(200, 200));
    for (int x : {0, 50, 120, 199}) {
        EXPECT_GT(QColor(palette.pixel(x, 0)).lightness(), 230) << x;
        EXPECT_LT(QColor(palette.pixel(x, 139)).lightness(), 25) << x;
        EXPECT_GT(QColor(palette.pixel(x, 40)).lightness(), QColor(palette.pixel(x, 100)).lightness()) << x;
    }
    EXPECT_NE(QColor(palette.pixel(0, 70)).hue(), QColor(palette.pixel(100, 70)).hue());
    for (int x = 0; x < 200; ++x) {
        const QColor grey(palette.pixel(x, 150));
        EXPECT_TRUE(grey.red() == grey.green() && grey.green() == grey.blue()) << x;
    }
    // The ramp goes from white on the left to black on the right, with its two ends exact.
    EXPECT_EQ(QColor(palette.pixel(0, 150)), QColor(Qt::white));
    EXPECT_EQ(QColor(palette.pixel(199, 150)), QColor(Qt::black));
    // Each cell is one colour.
    for (int cell = 0; cell < 20; ++cell) {
        // Ten cells stand in a row, each 20 x 20: cell 13 has left 3 * 20 = 60 and top 160 + 1 *
        // 20 = 180.
        const int left = cell % 10 * 20, top = 160 + cell / 10 * 20;
        // Compares two opposite corners, so a cell placed off the grid, or with a gradient between
        // these corners, fails.
        EXPECT_EQ(palette.pixel(left, top), palette.pixel(left + 19, top + 19)) << cell;
    }
}

}  // namespace

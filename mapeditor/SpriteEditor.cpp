/*
 * Builds the sprite editor's fixed-size window and connects its palette and canvas to the painter,
 * which supplies both pictures and the draw colour. Mouse events on either box go to the painter
 * first; the window then shows the painter's colour in the swatch, and repaints the canvas when
 * the painter asks for it. The controls are built before the menus, and the window is sized after
 * both, since its height includes the menu bar.
 */
#include "mapeditor/SpriteEditor.h"

#include "editor/CodeEditor.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMenuBar>

namespace {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// The area below the menu bar, whose height the constructor adds.
const QSize clientArea(twips(6045), twips(4725));

// Gives both the box on the window and the size of the painter's picture, so the two agree. It
// must stay above canvasSize, which is computed from it when the program starts.
const QRect canvasBox = twipsRect(4200, 720, 1215, 1095);
// The canvas's picture fills the box inside its border.
const QSize canvasSize = canvasBox.size() - QSize(2, 2) * PictureBox::BorderWidth;

}  // namespace

// The painter is made before the body runs, because buildControls takes its palette and canvas
// pictures.
SpriteEditor::SpriteEditor() : painter(canvasSize, palette().color(QPalette::Window))
{
    setObjectName("SpriteEditor");
    setWindowTitle("Quazel Sprite Editor");
    buildControls();
    buildMenus();
    resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());

    Logo->setPicture(Forms::get<CodeEditor>().logoPicture().toImage());
    Logo->sizeToPicture();
    // Follows the logo's height, so it has to come after the logo has been sized to its picture.
    Picture1->resize(Picture1->width(), Logo->height());
}

void SpriteEditor::buildControls()
{
    auto* inner = new QWidget(this);
    setCentralWidget(inner);
    inner->setFixedSize(clientArea);

    // Sibling widgets stack in the order they are made, later ones on top, so the order of these
    // boxes decides which covers which.
    Toolbar1 = new PictureBox(inner, "Toolbar1", QRect(0, 0, twips(645), clientArea.height()));
    // Beneath the palette, which it would otherwise cut into.
    ToolbarImages = new PictureBox(inner, "ToolbarImages", twipsRect(3360, 2400, 1200, 480));
    Picture1 = new PictureBox(inner, "Picture1", twipsRect(600, 0, 3615, 495));
    Logo = new PictureBox(inner, "Logo", twipsRect(4200, 0, 1695, 1095));

    Palettep = new PictureBox(inner, "Palettep", twipsRect(960, 1320, 3060, 3060));
    Palettep->setPicture(painter.palette());
    // The picture decides the final size; the rectangle above counts for the position.
    Palettep->sizeToPicture();
    Palettep->MouseDown = [this](int button, QPoint at) { palettep_MouseDown(button, at); };
    Palettep->MouseMove = [this](int button, QPoint at) { palettep_MouseMove(button, at); };

    CurrentFrame = new PictureBox(inner, "CurrentFrame", canvasBox);
    CurrentFrame->setPicture(painter.canvas());
    CurrentFrame->MouseDown = [this](int button, QPoint at) { CurrentFrame_MouseDown(button, at); };
    CurrentFrame->MouseMove = [this](int button, QPoint at) { CurrentFrame_MouseMove(button, at); };

    Strip = new PictureBox(inner, "Strip", twipsRect(4680, 1320, 1575, 3015), false);
    QImage black(Strip->size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    Strip->setPicture(black);
    Strip->hide();

    Label1 = new QLabel(QStringLiteral("Draw Color"), inner);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setGeometry(twipsRect(960, 720, 615, 375));

    DrawColor = new QFrame(inner);
    DrawColor->setObjectName("DrawColor");
    DrawColor->setFrameStyle(QFrame::Box | QFrame::Plain);
    DrawColor->setGeometry(twipsRect(1680, 720, 2295, 495));
    // Without this the frame would not paint its palette's window colour, which showDrawColor uses
    // to show the draw colour.
    DrawColor->setAutoFillBackground(true);
    showDrawColor();
}

void SpriteEditor::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName("FileMnu");
    QMenu* newSprite = file->addMenu(QStringLiteral("&New Sprite"));
    newSprite->setObjectName("NewSpriteMnu");
    // A submenu is both a menu and an action in its parent; both carry the name, so either can be
    // found by it.
    newSprite->menuAction()->setObjectName("NewSpriteMnu");
    newSprite->addAction(QStringLiteral("&Simple"))->setObjectName("NewSimple");
    newSprite->addAction(QStringLiteral("&Animated"))->setObjectName("NewAnimatedMnu");
    newSprite->addAction(QStringLiteral("&Rotating"))->setObjectName("NewRotating");
    file->addAction(QStringLiteral("&Edit Existing Sprite..."))->setObjectName("EditExistingMnu");
    file->addSeparator()->setObjectName("fs1");
    file->addAction(QStringLiteral("E&xit Sprite Editor"))->setObjectName("ExitMnu");
}

// The canvas is repainted only when the painter returns true, while the swatch is brought up to
// date either way.
void SpriteEditor::CurrentFrame_MouseMove(int button, QPoint at)
{
    if (painter.canvasMouse(button, at))
        CurrentFrame->update();
    showDrawColor();
}

void SpriteEditor::palettep_MouseMove(int button, QPoint at)
{
    painter.paletteMouse(button, at);
    showDrawColor();
}

// The widget's palette is read-only in place, so a copy is changed and set back.
void SpriteEditor::showDrawColor()
{
    QPalette colours = DrawColor->palette();
    colours.setColor(QPalette::Window, painter.drawColor());
    DrawColor->setPalette(colours);
}

// The event stays accepted, so the close goes ahead once Forms has been told to unload this
// window.
void SpriteEditor::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}

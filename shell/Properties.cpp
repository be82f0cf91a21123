/*
 * Builds the window, fills it from the current game and writes each edit straight back. Changes in
 * either text box end in title_Change, which hands both texts to edits. The scroll bar pages the
 * icon row and records each slot's name in IconSelectorTag; a click on a slot reads that name and
 * has the pool copy the picture into the game's folder. The controls must exist before they are
 * filled, and IconName must be listed before the row is first drawn.
 */
#include "shell/Properties.h"

#include "platform/Cp1252.h"
#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/ScreenText.h"
#include "runtime/QZ.h"
#include "shell/GameEditor.h"
#include "shell/GameLibrary.h"
#include "shell/IconPool.h"
#include "shell/PictureRowBar.h"
#include "shell/PlaceControl.h"
#include "shell/PropertyLine.h"
#include "shell/StretchedPicture.h"

#include <QMouseEvent>

#include <limits>

namespace {

QLabel* label(QWidget* parent, const QString& name, const char* caption, int left, int top)
{
    QLabel* made = place<QLabel>(parent, name, left, top, 855, 255);
    made->setText(caption);
    return made;
}

// The whole text, however long: a line edit would cut it at 32767 characters. It takes
// only what "prop.qzd" keeps, so the box shows what is saved.
QLineEdit* textBox(QWidget* parent, const char* name, int top)
{
    auto* box = place<QLineEdit>(parent, name, 1080, top, 3135, 285);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new PropertyLine(box));
    return box;
}

QLabel* image(QWidget* parent, const QString& name, int left, int top, int size)
{
    return place<QLabel>(parent, name, left, top, size, size);
}

}  // namespace

Properties::Properties()
{
    setObjectName("Properties");
    setWindowTitle("Game Properties");
    setFixedSize(twips(6015), twips(3195));
    Placement::place(*this);
    buildControls();

    // Filling the boxes raises their change events; with title disabled they save nothing.
    title->setEnabled(false);
    // Without the guard this would save the title together with the still empty Author box, and
    // wipe the author from the current game before the next line reads it.
    title->setText(Cp1252::toUnicode(QZ::CurrentGame.gameTitle));
    Author->setText(Cp1252::toUnicode(QZ::CurrentGame.authorName));
    title->setEnabled(true);
    showGameIcon();
    IconName = IconPool::list();
    IconScroll->setMaximum(PictureRow::scrollMaximum(IconName));
    // The bar already stands at 0, so setting its maximum raises no valueChanged, and the first
    // row has to be drawn by this call.
    IconScroll_Change();
}

void Properties::buildControls()
{
    label1[1] = label(this, "label1(1)", "Game Title", 120, 240);
    title = textBox(this, "title", 240);
    label1[0] = label(this, "label1(0)", "Your Name", 120, 720);
    Author = textBox(this, "Author", 720);
    ShowIcon = image(this, "ShowIcon", 120, 1320, 1095);
    ShowIcon->setFrameShape(QFrame::Box);
    Label2 = label(this, "Label2", "Icon", 240, 2640);
    Label2->setAlignment(Qt::AlignCenter);
    Frame1 = place<QFrame>(this, "Frame1", 1320, 1200, 4575, 1695);
    Frame1->setFrameShape(QFrame::Box);
    // Measured from Frame1's left edge, as the slots are its children: 1080 twips from one to the
    // next, which leaves 225 between slots 855 wide.
    const int slotLefts[] = {240, 1320, 2400, 3480};
    for (int i = 0; i < PictureRow::Slots; ++i) {
        IconSelector[i] = image(Frame1, QString("IconSelector(%1)").arg(i), slotLefts[i], 360, 855);
        // A QLabel has no clicked signal, so eventFilter makes the clicks out of mouse releases.
        IconSelector[i]->installEventFilter(this);
    }
    IconScroll = pictureRowBar(Frame1, "IconScroll", 0, 1440, 4575);
    Command1 = place<QPushButton>(this, "Command1", 4920, 240, 975, 375);
    Command1->setText("&Ok");

    connect(title, &QLineEdit::textChanged, this, &Properties::title_Change);
    connect(Author, &QLineEdit::textChanged, this, &Properties::Author_Change);
    connect(IconScroll, &QScrollBar::valueChanged, this, &Properties::IconScroll_Change);
    connect(Command1, &QPushButton::clicked, this, &Properties::Command1_Click);
}

void Properties::title_Change()
{
    // The title box's enabled state is the switch for both boxes, since Author_Change comes
    // through here as well.
    if (!title->isEnabled())
        return;
    Forms::HandlerScope running(*this);  // a failed save's message serves window events
    edits.change(Cp1252::fromUnicode(title->text()), Cp1252::fromUnicode(Author->text()));
    // The caption follows the current game even after a failed save, because the game keeps the
    // new title; with no editor window open there is nothing to rename.
    if (GameEditor* workbench = Forms::find<GameEditor>())
        workbench->setWindowTitle(ScreenText::caption(QZ::CurrentGame.gameTitle));
}

void Properties::Author_Change()
{
    title_Change();
}

void Properties::IconScroll_Change()
{
    IconSelectorTag = PictureRow::at(IconName, IconScroll->value());
    for (int i = 0; i < PictureRow::Slots; ++i) {
        // Cleared first, so that a slot past the list's end, or one whose file no longer loads,
        // doesn't keep the last page's picture. In the latter case the tag stays, and a click on
        // the blank slot still tries the copy and gets its message.
        IconSelector[i]->clear();
        QImage picture;
        if (!IconSelectorTag[i].empty() && IconPool::picture(IconSelectorTag[i], picture))
            showStretched(IconSelector[i], picture);
    }
}

void Properties::IconSelector_Click(int index)
{
    const std::string tag = IconSelectorTag[index];  // a message box may page the row
    if (tag.empty())
        return;
    Forms::HandlerScope running(*this);  // a failed copy's message serves window events
    IconPool::changeGameIcon(QZ::CurrentGame, tag);  // a failure has said so
    // Looked up again even after a failure: the new icon may be in place although the old one
    // could not be removed.
    showGameIcon();
}

void Properties::Command1_Click()
{
    Forms::unload(*this);
}

void Properties::showGameIcon()
{
    ShowIcon->clear();
    QImage picture;
    if (!gameIcon(QZ::CurrentGame, picture).isEmpty())
        showStretched(ShowIcon, picture);
}

void Properties::closeEvent(QCloseEvent*)
{
    // Nothing is saved on closing, because each edit was passed on for saving as it was made.
    Forms::unload(*this);
}

bool Properties::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < PictureRow::Slots; ++i) {
            // The label that took the press also gets the release when the pointer has left it, so
            // dragging off a slot before letting go chooses nothing.
            if (watched == IconSelector[i] && release->button() == Qt::LeftButton
                && IconSelector[i]->rect().contains(release->position().toPoint()))
                IconSelector_Click(i);
        }
    }
    return QWidget::eventFilter(watched, event);
}

/*
 * Shows the background pictures of QZ::CurrentGame in a row of slots moved by a scroll bar. The
 * constructor builds the controls, reads the names once into BackgroundNames, sets the bar's range
 * from them and fills the slots. After that each move of the bar runs BackgroundScroll_Change,
 * which picks the names for the slots and fetches just those pictures again. The current game must
 * therefore be chosen before the window is made.
 */
#include "shell/Resources.h"

#include "platform/Cp1252.h"
#include "platform/Forms.h"
#include "platform/Placement.h"
#include "runtime/QZ.h"
#include "shell/Backgrounds.h"
#include "shell/PictureRowBar.h"
#include "shell/PlaceControl.h"
#include "shell/StretchedPicture.h"

namespace {

const QColor darkGrey(64, 64, 64);

// White text for the labels alone: the window's other controls, its scroll bar's arrows
// among them, draw in the usual colours.
QLabel* whiteLabel(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* made = place<QLabel>(parent, name, left, top, width, height);
    // Starts from the label's own palette, so that only the text colour differs.
    QPalette white = made->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    made->setPalette(white);
    return made;
}

QLabel* sectionLabel(QWidget* parent, const char* name, const char* caption, int top)
{
    QLabel* made = whiteLabel(parent, name, 120, top, 1695, 255);
    made->setText(caption);
    QFont bold;  // only the weight: the face stays the program's
    bold.setBold(true);
    made->setFont(bold);
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* made = place<QPushButton>(parent, name, left, 120, 1215, 255);
    made->setText(caption);
    return made;
}

}  // namespace

Resources::Resources()
{
    setObjectName("Resources");
    setWindowTitle("Resources");
    setFixedSize(twips(6150), twips(4740));
    Placement::place(*this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, darkGrey);
    setPalette(colours);
    setAutoFillBackground(true);
    buildControls();
    ListBackgrounds();
    BackgroundScroll->setMaximum(PictureRow::scrollMaximum(BackgroundNames));
    // A new maximum emits valueChanged only if it moves the value, so the first row is filled by a
    // direct call.
    BackgroundScroll_Change();
}

void Resources::buildControls()
{
    Label1[0] = sectionLabel(this, "Label1(0)", "Backgrounds", 120);
    AddBackground = button(this, "AddBackground", "&Add...", 1680);
    Command1 = button(this, "Command1", "&Remove...", 3000);
    // Each title is centred under its picture, so the two lists must change together: 360 + 855 /
    // 2 and 120 + 1335 / 2 are both 787.5.
    const int imageLefts[] = {360, 1920, 3480, 4920};
    const int titleLefts[] = {120, 1680, 3240, 4680};
    for (int i = 0; i < PictureRow::Slots; ++i) {
        const QString index = QString("(%1)").arg(i);
        ShowBackground[i] = place<QLabel>(this, "ShowBackground" + index, imageLefts[i], 480, 855, 855);
        ShowBackgroundTitle[i] = whiteLabel(this, "ShowBackgroundTitle" + index, titleLefts[i], 1440, 1335, 255);
        ShowBackgroundTitle[i]->setAlignment(Qt::AlignCenter);
    }
    BackgroundScroll = pictureRowBar(this, "BackgroundScroll", 0, 1920, 6135);
    Line1 = place<QFrame>(this, "Line1", 0, 2280, 6120, 15);
    QPalette white = Line1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Line1->setPalette(white);
    // A child widget does not paint its Window colour by itself; without this the dark grey would
    // show through and the line would vanish.
    Line1->setAutoFillBackground(true);
    Label1[1] = sectionLabel(this, "Label1(1)", "Sprites", 2400);
    // Connected last, when the slots the handler writes to exist.
    connect(BackgroundScroll, &QScrollBar::valueChanged, this, &Resources::BackgroundScroll_Change);
}

// Refreshes the names only; the bar's range and the slots are brought into line by the caller.
void Resources::ListBackgrounds()
{
    BackgroundNames = Backgrounds::list(QZ::CurrentGame);
}

void Resources::BackgroundScroll_Change()
{
    const auto shown = PictureRow::at(BackgroundNames, BackgroundScroll->value());
    for (int i = 0; i < PictureRow::Slots; ++i) {
        // Both are emptied first, so a slot without a name, or whose picture cannot be had, does
        // not keep what the previous position showed. In the second case the name still appears.
        ShowBackground[i]->clear();
        ShowBackgroundTitle[i]->clear();
        if (shown[i].empty())
            continue;
        QImage picture;
        if (Backgrounds::picture(QZ::CurrentGame, shown[i], picture))
            showStretched(ShowBackground[i], picture);
        // A name too long for its title keeps its start and its extension.
        QLabel* title = ShowBackgroundTitle[i];
        // Measured with the title's own font and width, so a change to either needs no change
        // here.
        title->setText(title->fontMetrics().elidedText(Cp1252::toUnicode(shown[i]), Qt::ElideMiddle,
                                                       title->width()));
    }
}

void Resources::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}

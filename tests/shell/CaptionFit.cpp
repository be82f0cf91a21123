/*
 * Finds the texts in a window that are cut off, reach out of it or lie under another control.
 * captionMisfits walks the visible children; captionOf fills a Caption with text, room, needed
 * size and alignment according to the kind of control, and measure tests it. The tests run in
 * order, size, window bounds, cover, and stop at the first that fails, so a caption yields at most
 * one line. Menu bars take a path of their own, title by title. Sizes and positions are read as
 * they stand, so the window must be laid out before the call.
 */
#include "shell/CaptionFit.h"

#include "editor/StatusLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where a caption is drawn in its control, and the room it has there.
struct Caption {
    const QWidget* control;
    QString text;
    QRect room;    // in the control
    // Compared with the size of `room`, and also used to place the text inside it.
    QSize needed;  // at the control's face
    Qt::Alignment alignment;
    std::vector<QRect> words;  // where its words are drawn, in the control; none: all of it counts
};

// What the user reads of a caption: "&&" is "&", a single "&" marks the access key.
QString shown(QString text)
{
    // The pairs are set aside as character 1 first, or removing the single marks would take them
    // too: "Save && E&xit" becomes "Save & Exit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Lines drawn one under the other: whole pixels, from the face's fractional metrics.
QSize lines(const QFontMetricsF& metrics, qreal width, qsizetype count)
{
    // The first line counts with its full height, a further one with the line spacing. With height
    // 14.5 and spacing 15.25, two lines need 29.75, rounded up to 30 pixels.
    return {int(std::ceil(width)), int(std::ceil(metrics.height() + qreal(count - 1) * metrics.lineSpacing()))};
}

// Breaks only at the text's own line ends: the widest part gives the width, the number of parts
// the height. Text without a line end is one part.
QSize oneLine(const QFontMetricsF& metrics, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString& part : parts)
        width = std::max(width, metrics.horizontalAdvance(part));
    return lines(metrics, width, parts.size());
}

// Where each word of a label is drawn, in the label, laid out as the label lays it out:
// its blanks may lie under another control (the search prompt's do, under its box), its
// words may not.
std::vector<QRect> labelWords(const QLabel& label, const QRect& room)
{
    QString text = label.text();
    // QTextLayout breaks at the line separator, not at '\n'. One character replaces one, so
    // positions in the text stay the same.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label.font());
    QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
    // ManualWrap breaks at the separators alone, as a label without word wrap does.
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the height is read, as it decides how much text the line
        // takes. The running height then stacks the lines.
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    // The block is as wide as the room, so this moves it only vertically; the text option has
    // already placed the lines from left to right.
    const QRect lines = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                            QSize(room.width(), int(std::ceil(height))), room);
    std::vector<QRect> words;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        for (int start = line.textStart(); start < end;) {
            int stop = start;
            // The line separator counts as a space too, so it ends a word and is not part of one.
            while (stop < end && !text.at(stop).isSpace())
                ++stop;
            if (stop > start) {
                const qreal left = line.cursorToX(start);
                const QRectF word(left, line.y(), line.cursorToX(stop) - left, line.height());
                // Rounded outward to whole pixels, then moved from the layout's coordinates to the
                // label's.
                words.push_back(word.toAlignedRect().translated(lines.topLeft()));
            }
            // Steps over one blank. In a run of blanks the next word comes out empty, and the test
            // above drops it.
            start = stop + 1;
        }
    }
    return words;
}

// The editor's status line lays out its own lines.
void statusCaption(const StatusLabel& label, Caption& caption)
{
    const QFontMetricsF metrics(label.font());
    const std::vector<StatusLines::Line> placed = label.lines();
    qreal right = 0;
    for (const StatusLines::Line& line : placed) {
        // Measured from the left edge of the room, so a line's indent counts as needed width: a
        // line at x 10 with 50 pixels of text, in a room that starts at 2, needs 58.
        right = std::max(right, line.at.x() - caption.room.left() + metrics.horizontalAdvance(line.text));
        for (qsizetype start = 0; start < line.text.size();) {
            qsizetype stop = start;
            while (stop < line.text.size() && !line.text.at(stop).isSpace())
                ++stop;
            if (stop > start) {
                // The width of the text before the word gives its place in the line.
                const qreal left = line.at.x() + metrics.horizontalAdvance(line.text.left(start));
                const QRectF word(left, line.at.y(), metrics.horizontalAdvance(line.text.mid(start, stop - start)),
                                  metrics.height());
                caption.words.push_back(word.toAlignedRect());
            }
            start = stop + 1;
        }
    }
    caption.needed = lines(metrics, right, qsizetype(placed.size()));
}

// False means there is nothing to measure. Otherwise room, text, needed size and alignment are
// filled in, and the rectangles of the words.
bool labelCaption(const QLabel& label, Caption& caption)
{
    if (label.text().isEmpty())
        return false;
    const int margin = label.margin();
    caption.room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    caption.text = label.text();
    caption.alignment = label.alignment();
    // Asked before the general case, because a StatusLabel is a QLabel too but places its lines
    // itself.
    if (const auto* status = dynamic_cast<const StatusLabel*>(&label)) {
        statusCaption(*status, caption);
        return true;
    }
    const QFontMetricsF metrics(label.font());
    if (label.wordWrap()) {
        // The height of 10000 leaves the text free to wrap beyond the room, so an overflow shows
        // in the result. The number of lines is won back from the height: 45 at a spacing of 15
        // makes 3 lines.
        const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, caption.room.width(), 10000),
                                                    Qt::TextWordWrap | label.alignment(), label.text());
        caption.needed = lines(metrics, wrapped.width(), qRound(wrapped.height() / metrics.lineSpacing()));
    } else {
        caption.needed = oneLine(metrics, label.text());
    }
    caption.words = labelWords(label, caption.room);
    return true;
}

// Returns false for a button that draws no text, either because it has none or because it is a
// tool button that shows only its icon.
bool buttonCaption(const QAbstractButton& button, Caption& caption)
{
    if (button.text().isEmpty())
        return false;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // Push buttons and tool buttons with text are measured by this; check boxes and option buttons
    // replace it, since their indicator takes part of the width and their text starts at the left.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    caption.alignment = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return false;
    }
    caption.room = button.style()->subElementRect(contents, &option, &button);
    // The icon and a gap of 4 pixels come off the left side while the right edge stays: a 16 pixel
    // icon narrows the room by 20.
    if (!button.icon().isNull() && qobject_cast<const QPushButton*>(&button))
        caption.room.setLeft(caption.room.left() + button.iconSize().width() + 4);
    caption.text = shown(button.text());
    caption.needed = oneLine(QFontMetricsF(button.font()), caption.text);
    return true;
}

bool groupCaption(const QGroupBox& group, Caption& caption)
{
    if (group.title().isEmpty())
        return false;
    caption.room = group.rect();
    caption.text = shown(group.title());
    caption.needed = oneLine(QFontMetricsF(group.font()), caption.text) + QSize(16, 0);  // the frame's indent
    // The group's own alignment says only where the title stands from left to right. Adding the
    // top keeps the drawn rectangle at the upper edge, where covering controls are looked for.
    caption.alignment = group.alignment() | Qt::AlignTop;
    return true;
}

// Returns false for controls without a caption of these three kinds, such as plain containers, and
// the caller then skips them. The control is set first because measure reads it.
bool captionOf(const QWidget& control, Caption& caption)
{
    caption.control = &control;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelCaption(*label, caption);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return buttonCaption(*button, caption);
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return groupCaption(*group, caption);
    return false;
}

QString nameOf(const QWidget& window, const QWidget& control)
{
    return window.objectName() + QLatin1Char('/') + control.objectName();
}

std::string misfit(const QWidget& window, const QWidget& control, const QString& text, const QString& why)
{
    // All three values go into one call of arg, which fills the places in a single pass; a "%1"
    // inside a caption is then left as text.
    return QStringLiteral("%1 \"%2\": %3").arg(nameOf(window, control), text, why).toStdString();
}

// A control stacked above the caption: a later sibling of the control or of one of its
// containers, shown, over the caption's rectangle.
const QWidget* coveredBy(const QWidget& window, const QWidget& control, const QRect& inWindow)
{
    // Climbs from the control to the window's direct child. At each level the later children of
    // the same parent are stacked above, so a panel drawn over the caption's container is found as
    // well.
    for (const QWidget* level = &control; level != &window && level->parentWidget(); level = level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(level)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            // Children that are no widgets cover nothing, nor do hidden ones; those that are
            // windows of their own are not stacked among the siblings.
            if (above == nullptr || above->isWindow() || !above->isVisibleTo(&window))
                continue;
            const QRect aboveInWindow(above->mapTo(&window, QPoint(0, 0)), above->size());
            if (aboveInWindow.intersects(inWindow))
                return above;
        }
    }
    return nullptr;
}

void measure(const QWidget& window, const Caption& caption, std::vector<std::string>& misfits)
{
    const QWidget& control = *caption.control;
    // A caption too large for its room is reported here and goes no further, since the place
    // worked out below holds only for text that fits.
    if (caption.needed.width() > caption.room.width() || caption.needed.height() > caption.room.height()) {
        misfits.push_back(misfit(window, control, caption.text,
                                 QStringLiteral("needs %1 x %2, has %3 x %4")
                                     .arg(caption.needed.width()).arg(caption.needed.height())
                                     .arg(caption.room.width()).arg(caption.room.height())));
        return;
    }
    const QRect drawn = QStyle::alignedRect(control.layoutDirection(), caption.alignment, caption.needed, caption.room);
    // Only the part where the text is drawn must lie in the window. The control itself may reach
    // beyond it.
    const QRect inWindow(control.mapTo(&window, drawn.topLeft()), drawn.size());
    if (!window.rect().contains(inWindow)) {
        misfits.push_back(misfit(window, control, caption.text, QStringLiteral("reaches out of the window")));
        return;
    }
    // Without word rectangles the whole drawn rectangle counts, blanks included; with them only
    // the words do.
    std::vector<QRect> inked = {inWindow};
    if (!caption.words.empty()) {
        inked.clear();
        for (const QRect& word : caption.words)
            inked.emplace_back(control.mapTo(&window, word.topLeft()), word.size());
    }
    for (const QRect& part : inked) {
        if (const QWidget* above = coveredBy(window, control, part)) {
            misfits.push_back(misfit(window, control, caption.text, QStringLiteral("covered by ") + above->objectName()));
            return;
        }
    }
}

void measureMenuBar(const QWidget& window, const QMenuBar& bar, std::vector<std::string>& misfits)
{
    for (QAction* menu : bar.actions()) {
        if (!menu->isVisible() || menu->isSeparator())
            continue;
        // A title for which the bar has no place gets an empty rectangle, so that is asked besides
        // whether it lies inside the bar.
        const QRect place = bar.actionGeometry(menu);
        if (place.isEmpty() || !bar.rect().contains(place))
            misfits.push_back(misfit(window, bar, shown(menu->text()), QStringLiteral("not in the menu bar")));
    }
}

}  // namespace

std::vector<std::string> captionMisfits(const QWidget& window)
{
    std::vector<std::string> misfits;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // findChildren also returns the contents of child windows, which are measured by a call
        // for that window. isVisibleTo asks whether a control would show along with the window, so
        // the window itself need not be on the screen.
        if (control->window() != &window || !control->isVisibleTo(&window))
            continue;
        if (const auto* bar = qobject_cast<const QMenuBar*>(control))
            measureMenuBar(window, *bar, misfits);
        Caption caption;
        if (captionOf(*control, caption))
            measure(window, caption, misfits);
    }
    return misfits;
}

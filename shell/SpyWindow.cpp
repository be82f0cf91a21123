/*
 * Collects the trace of a run and shows it with the state and the variables. Traced lines wait in
 * tracedLines until a single queued call moves them to History in one batch, while addHistoryLine
 * and selectLastLine empty that queue at once. State texts are remembered even while the window is
 * hidden and written to the labels when it is shown. The three boxes write straight into the flags
 * of the shared trace sink, which are cleared when the window is let go.
 */
#include "shell/SpyWindow.h"

#include "platform/Cp1252.h"
#include "platform/Faces.h"
#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/ScreenText.h"
#include "platform/Twips.h"
#include "runtime/Seams.h"
#include "shell/PlaceControl.h"
#include "shell/WindowSeams.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <utility>

namespace {

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top,
              int width)
{
    QLabel* made = place<QLabel>(parent, name, left, top, width, 240);
    made->setText(caption);
    return made;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, int top)
{
    QCheckBox* made = place<QCheckBox>(parent, name, 3600, top, 3945, 240);
    made->setText(caption);
    return made;
}

// The number column of a trace line: the text up to its first blank, 0 unless it begins
// with a digit.
int lineNumberOf(const std::string& entry)
{
    // With no blank in the entry, find gives npos and the whole text is the column. "120 x" gives
    // 120, while an entry that starts with a blank gives an empty column and so 0.
    const std::string column = entry.substr(0, entry.find(' '));
    int number = 0;
    // The digit test keeps out a minus sign, which from_chars would accept. A number too large for
    // int also ends as 0.
    if (column.empty() || column.front() < '0' || column.front() > '9'
        || std::from_chars(column.data(), column.data() + column.size(), number).ec != std::errc())
        return 0;
    return number;
}

}  // namespace

SpyWindow::SpyWindow()
{
    setObjectName("SpyWindow");
    setWindowTitle("Spy");
    resize(twips(7545), twips(6495));
    Placement::place(*this);
    Label2 = label(this, "Label2", "State", 0, 240, 720);
    ShowState = label(this, "ShowState", "", 720, 240, 2880);
    Label3[0] = label(this, "Label3(0)", "Substate", 0, 720, 720);
    ShowSubstate = label(this, "ShowSubstate", "", 720, 720, 2880);
    ShowFrameDivisions = checkBox(this, "ShowFrameDivisions", "Show Frame Divisions", 240);
    ShowEvents = checkBox(this, "ShowEvents", "Show Event Entry/Exit", 480);
    ShowEveryLineOfCode =
        checkBox(this, "ShowEveryLineOfCode", "Show Every Line of Code Executed", 720);
    Frame = place<QWidget>(this, "Frame", 0, 1200, 7545, 6495 - 1200);
    Label3[1] = label(Frame, "Label3(1)", "Variables", 0, 0, 7455);
    Variables = place<QListWidget>(Frame, "Variables", 0, 240, 7455, 1635);
    Label1 = label(Frame, "Label1", "History", 0, 1920, 7455);
    Label4 = label(Frame, "Label4", "Line            Code", 30, 2160, 7425);
    History = place<QListWidget>(Frame, "History", 0, 2400, 7455, 2760);
    for (QWidget* control : std::initializer_list<QWidget*>{Variables, Label4, History})
        control->setFont(Faces::courierNew());
    // Lets the list measure one row and use its height for the others, which keeps large batches
    // quick.
    History->setUniformItemSizes(true);
    connect(History, &QListWidget::itemDoubleClicked, this, &SpyWindow::History_DblClick);
    TraceSink& sink = WindowSeams::spyWindowSink();
    for (const auto& boxOption : {std::pair{ShowFrameDivisions, &sink.frames},
                                  std::pair{ShowEvents, &sink.events},
                                  std::pair{ShowEveryLineOfCode, &sink.lines}}) {
        bool* option = boxOption.second;
        *option = boxOption.first->isChecked();
        // Captures the flag's address by value, because the loop's pair is gone when the box is
        // toggled. With this window as context, the connection ends with it.
        connect(boxOption.first, &QCheckBox::toggled, this, [option](bool checked) { *option = checked; });
    }
}

// Once this window is let go the trace options are those of the next, loaded with its
// boxes clear; the one deleted later must not clear a newer window's.
SpyWindow::~SpyWindow()
{
    if (Forms::find<SpyWindow>() == this)
        clearTraceOptions();
}

// Letting the form go sets a dynamic property on it, which Qt reports here at once. The flags are
// thus cleared without waiting for the destructor, which can run later.
bool SpyWindow::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == Forms::detail::unloaded)
        clearTraceOptions();
    return QWidget::event(event);
}

void SpyWindow::clearTraceOptions()
{
    TraceSink& sink = WindowSeams::spyWindowSink();
    sink.frames = sink.events = sink.lines = false;
}

void SpyWindow::traceLine(const std::string& line)
{
    tracedLines.push_back(line);
    // The 501st waiting line pushes out the first, which History could not have kept anyway;
    // memory stays bounded during a long step.
    if (tracedLines.size() > HistoryLines)
        tracedLines.pop_front();
    // One queued call serves however many lines arrive before it runs.
    if (!addingTracedLines) {
        addingTracedLines = true;
        QMetaObject::invokeMethod(this, &SpyWindow::addTracedLines, Qt::QueuedConnection);
    }
}

void SpyWindow::addHistoryLine(const std::string& line)
{
    // Goes through the queue so that lines traced earlier still come first.
    traceLine(line);
    addTracedLines();
}

void SpyWindow::addTracedLines()
{
    addingTracedLines = false;
    // Happens when a direct call or clearHistory has emptied the queue before the queued call
    // arrives.
    if (tracedLines.empty())
        return;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(tracedLines.size()));
    for (const std::string& line : tracedLines)
        lines.append(ScreenText::label(line));
    tracedLines.clear();
    QScrollBar* bar = History->verticalScrollBar();
    // Must be read before the lines are added, since they raise the bar's maximum.
    const bool following = bar->value() == bar->maximum();
    // Added first, the oldest removed after: the current line moves as when each line
    // pushed out the oldest on its own.
    History->addItems(lines);
    // With 480 rows and 50 new ones the count is 530, so the 30 oldest go.
    const int removed = std::max(0, History->count() - HistoryLines);
    if (removed > 0)
        History->model()->removeRows(0, removed);
    // The newest line stays in view, unless the user scrolled up to read: then the lines
    // read stay, as far as they are kept.
    if (following)
        History->scrollToBottom();
    else
        bar->setValue(bar->value() - removed);
}

void SpyWindow::clearHistory()
{
    // Waiting lines go too, or they would turn up in the list just cleared.
    tracedLines.clear();
    History->clear();
}

void SpyWindow::selectLastLine()
{
    // Brings in the waiting lines first, so that the last row is the newest one traced. In an
    // empty list the row becomes -1, which selects nothing.
    addTracedLines();
    History->setCurrentRow(History->count() - 1);
    History->scrollToBottom();
}

void SpyWindow::showState(const std::string& state, const std::string& substate)
{
    // Called before every traced statement: mostly the same texts, mostly while hidden.
    if (state == state_ && substate == substate_)
        return;
    // Kept even while hidden, because showEvent fills the labels from these copies.
    state_ = state;
    substate_ = substate;
    if (isVisible())
        updateStateLabels();
}

void SpyWindow::updateStateLabels()
{
    ShowState->setText(ScreenText::label(state_));
    ShowSubstate->setText(ScreenText::label(substate_));
}

void SpyWindow::setVariables(const std::vector<std::string>& lines)
{
    Variables->clear();
    for (const std::string& line : lines)
        Variables->addItem(ScreenText::label(line));
}

void SpyWindow::History_DblClick()
{
    const QListWidgetItem* entry = History->currentItem();
    // An item can be current without being selected, for instance after a Ctrl+click has
    // deselected it.
    if (!entry || !entry->isSelected())
        return;
    const std::string text = Cp1252::fromUnicode(entry->text());
    // Banners, event lines, "}if" and PAUSE lines have no line number.
    if (text.starts_with("    "))
        return;
    Seams::showCodeLine(lineNumberOf(text));
}

void SpyWindow::showEvent(QShowEvent*)
{
    updateStateLabels();
}

void SpyWindow::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}

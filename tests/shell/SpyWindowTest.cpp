// The spy window: the trace a run writes into History, its cap, its controls and the
// double-click that takes the editor to a traced line.
#include "fakes/WindowRun.h"
#include "platform/Cp1252.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Checks the spy window by running short scripts and comparing what its controls show with an
// independent account of the same run. recordedTrace() takes that account from the recording sink,
// while spyTrace() runs the same script for the same number of steps with the real window. Traced
// lines reach History only once posted events are served, so the tests read it through historyOf()
// or after traceLines(), both of which serve them. Later tests feed lines in by hand to check the
// cap, the selection and the scrolling, and send mouse events to check the jump to the editor.
const std::vector<std::string> tracedScript = {
    "program{", "states{", "begin{", "initialize{",
    "create ball \"b\" \"ball\" 0 0 0 0 0",
    "if 1 = 1 {", "set counter$a 1", "}",
    "}", "loop{", "change counter$a 1", "}", "}begin", "}states",
    "classes{", "ball{", "create{", "set text$t \"x\"", "}create", "}ball", "}classes",
    "}program"};

// History as it shows once the window events are served.
std::vector<std::string> historyOf(const SpyWindow& spy)
{
    QCoreApplication::sendPostedEvents();
    std::vector<std::string> lines;
    for (int i = 0; i < spy.History->count(); ++i)
        lines.push_back(Cp1252::fromUnicode(spy.History->item(i)->text()));
    return lines;
}

// Every line the trace writes in `steps` steps, uncapped, as the recording sink keeps them.
std::vector<std::string> recordedTrace(bool frames, bool events, bool lines, int steps)
{
    // The three flags stand in the order of the check boxes in spyTrace(): frames, events, lines.
    ScriptRun run(frames, events, lines);
    run.start(tracedScript);
    run.steps(steps);
    return run.seams.trace.history;
}

// The window's counterpart of recordedTrace(). The boxes are set before the run starts, so that
// the whole trace is written under one choice, and each GameTimer_Timer() call is one step.
std::vector<std::string> spyTrace(bool frames, bool events, bool lines, int steps)
{
    WindowRun run;
    run.spy().ShowFrameDivisions->setChecked(frames);
    run.spy().ShowEvents->setChecked(events);
    run.spy().ShowEveryLineOfCode->setChecked(lines);
    run.start(tracedScript);
    for (int i = 0; i < steps; ++i)
        QZInterpreter::GameTimer_Timer();
    EXPECT_FALSE(run.spy().isVisible());  // a run fills it while it is hidden
    return historyOf(run.spy());
}

// Sends the four events of a real double-click, the second press arriving as MouseButtonDblClick.
// They go to the viewport, because that is where an item view receives its mouse events and what
// visualItemRect() measures from. The row must exist.
void doubleClickRow(QListWidget* list, int row)
{
    QWidget* viewport = list->viewport();
    const QPointF centre = QRectF(list->visualItemRect(list->item(row))).center();
    const QPointF global = viewport->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A release event names the left button as the one that changed, but no longer lists it
        // among the buttons held down.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, centre, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
}

TEST(SpyWindowTest, HistoryHoldsTheRunsHeaderAndTrace)
{
    const std::vector<std::string> history = spyTrace(false, true, true, 2);
    ASSERT_GT(history.size(), 38u);
    const std::string underscores(41, '_');
    // 31 empty lines and the seven inserted after them make the 38 lines of the header, so the
    // trace proper starts at index 38.
    std::vector<std::string> header(31, "");
    header.insert(header.end(), {underscores, "", "  Title:  A Title", "  Author: An Author",
                                 underscores, "", ""});
    EXPECT_EQ(std::vector<std::string>(history.begin(), history.begin() + 38), header);
    // The numbers count the strings of tracedScript from 1: the `if` is the sixth, and the `set
    // text$t` inside the class's create block is the eighteenth.
    const std::vector<std::string> firstLines(history.begin() + 38, history.begin() + 45);
    EXPECT_EQ(firstLines, (std::vector<std::string>{
                              "     New State: State=begin SubState=initialize",
                              "0006 if 1 = 1 {",
                              "0007   set counter$a 1",
                              "     }if",
                              "     ball.create{ ; tag = \"b\"",
                              "0018   set text$t \"x\"",
                              "     }ball.create",
                          }));
    // The excerpts above pin the wording; this comparison shows that the window neither loses nor
    // adds a line over the whole run.
    EXPECT_EQ(history, recordedTrace(false, true, true, 2));
}

TEST(SpyWindowTest, TheCheckBoxesChooseWhatIsTraced)
{
    struct Case {
        bool frames, events, lines;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    // The flags are printed as digits on failure, so 010 means that only ShowEvents was ticked.
    for (const Case& c : cases)
        EXPECT_EQ(spyTrace(c.frames, c.events, c.lines, 3), recordedTrace(c.frames, c.events, c.lines, 3))
            << c.frames << c.events << c.lines;
}

// A box changed during a run counts from the next statement; a window loaded afresh
// starts with its boxes clear, whatever the closed one had.
TEST(SpyWindowTest, TheTraceFollowsTheBoxesAsTheyChange)
{
    WindowRun run;
    run.start(tracedScript);
    QZInterpreter::GameTimer_Timer();
    // The count with all boxes clear is the baseline: the next step has to add to it once the box
    // is ticked.
    const std::size_t unchecked = historyOf(run.spy()).size();
    run.spy().ShowEveryLineOfCode->setChecked(true);
    QZInterpreter::GameTimer_Timer();
    const std::vector<std::string> checked = historyOf(run.spy());
    ASSERT_GT(checked.size(), unchecked);
    EXPECT_NE(checked.back().find("change counter$a 1"), std::string::npos) << checked.back();
    // The next step is traced by a fresh window, whose History ends up empty: neither the old
    // lines nor the run's header are carried over.
    Forms::unload<SpyWindow>();
    QZInterpreter::GameTimer_Timer();
    EXPECT_FALSE(run.spy().ShowEveryLineOfCode->isChecked());
    EXPECT_EQ(historyOf(run.spy()), std::vector<std::string>());
}

TEST(SpyWindowTest, HistoryKeepsTheNewest500Lines)
{
    const std::vector<std::string> all = recordedTrace(true, true, true, 200);
    // The trace has to outgrow the cap, or nothing would be dropped. It also keeps the subtraction
    // below within the vector, so this has to be an ASSERT that ends the test.
    ASSERT_GT(all.size(), 600u);
    const std::vector<std::string> newest(all.end() - SpyWindow::HistoryLines, all.end());
    EXPECT_EQ(spyTrace(true, true, true, 200), newest);
}

// The first step leaves the run in begin's loop. The second executes `setstate other` and ends in
// other's loop, and since nothing there changes the state, every later step stays in it.
const std::vector<std::string> stateScript = {
    "program{", "states{", "begin{", "initialize{", "}", "loop{", "setstate other", "}", "}begin",
    "other{", "initialize{", "set counter$a 1", "}", "loop{", "set counter$a 2", "}", "}other", "}states",
    "classes{", "ball{", "}ball", "}classes", "}program"};

using Labels = std::pair<std::string, std::string>;

Labels stateLabels(const SpyWindow& spy)
{
    return {Cp1252::fromUnicode(spy.ShowState->text()), Cp1252::fromUnicode(spy.ShowSubstate->text())};
}

TEST(SpyWindowTest, TheStateLabelsFollowWhileShownAndCatchUpWhenShown)
{
    WindowRun run;
    SpyWindow& spy = run.spy();
    run.start(stateScript);
    QZInterpreter::GameTimer_Timer();
    QZInterpreter::GameTimer_Timer();
    EXPECT_EQ(stateLabels(spy), Labels("", ""));  // hidden: nothing written yet
    // No events are served between this call and the next check, so the labels have to be filled
    // in during show() itself, not by something it queues.
    spy.show();
    EXPECT_EQ(stateLabels(spy), Labels("other", "loop"));
}

TEST(SpyWindowTest, TheStateLabelsChangeWhileShownOnlyWithTheirText)
{
    WindowRun run;
    SpyWindow& spy = run.spy();
    spy.show();
    run.start(stateScript);
    QZInterpreter::GameTimer_Timer();
    EXPECT_EQ(stateLabels(spy), Labels("begin", "loop"));
    QZInterpreter::GameTimer_Timer();  // into other: the labels follow at once
    EXPECT_EQ(stateLabels(spy), Labels("other", "loop"));
    // A marker in place of the real text: a third step that set the label again, even to the same
    // state, would bring back \"other\" and fail the check.
    spy.ShowState->setText("untouched");
    QZInterpreter::GameTimer_Timer();  // other, loop again: nothing is rewritten
    EXPECT_EQ(stateLabels(spy), Labels("untouched", "loop"));
}

// The list, its current and its selected line as when every line was added on its own and
// pushed out the oldest: the lines a step traces wait for the window events, then go in at once.
TEST(SpyWindowTest, TracedLinesEndUpAsWhenAddedOneByOne)
{
    // With the 40 header lines the totals run from 43 to 1240, which covers a list that stays
    // short as well as one that loses more than half of its lines.
    for (const int traced : {3, 462, 463, 1200}) {
        WindowRun run;
        // This plain list is the reference. It gets the same lines one at a time, so Qt's own
        // handling of the current and selected row supplies the expected values.
        QListWidget oneByOne;
        oneByOne.setUniformItemSizes(true);
        std::vector<std::string> lines;
        for (int i = 0; i < 40; ++i)
            lines.push_back("header " + std::to_string(i));
        for (const std::string& line : lines)
            run.spy().traceLine(line);
        // The header lines are in the list from here on, which is why the count before the events
        // are served is 40 whatever the number of lines traced after it.
        run.spy().selectLastLine();
        for (const std::string& line : lines)
            oneByOne.addItem(QString::fromStdString(line));
        oneByOne.setCurrentRow(oneByOne.count() - 1);
        for (int i = 0; i < traced; ++i) {
            const std::string line = std::to_string(i) + "   set counter$a 1";
            run.spy().traceLine(line);
            lines.push_back(line);
            oneByOne.addItem(QString::fromStdString(line));
            // takeItem() hands the item over to the caller, so it has to be deleted here.
            if (oneByOne.count() > SpyWindow::HistoryLines)
                delete oneByOne.takeItem(0);
        }
        EXPECT_EQ(run.spy().History->count(), 40) << traced;  // the events are not served yet
        const std::vector<std::string> shown = historyOf(run.spy());
        // The smaller of the two numbers keeps the iterator from stepping before the start: with
        // 43 lines the whole vector is taken. The type is spelled out because size() and
        // HistoryLines differ in type.
        const std::vector<std::string> newest(
            lines.end() - std::min<std::ptrdiff_t>(lines.size(), SpyWindow::HistoryLines), lines.end());
        EXPECT_EQ(shown, newest) << traced;
        // When row 0 is taken out, the rows below it move up by one, the current one included, so
        // the index is read off the reference list instead of being written as a number.
        EXPECT_EQ(run.spy().History->currentRow(), oneByOne.currentRow()) << traced;
        EXPECT_EQ(run.spy().History->selectedItems().size(), oneByOne.selectedItems().size()) << traced;
    }
}

// The text of History's first and last rows in view.
std::pair<std::string, std::string> linesInView(const SpyWindow& spy)
{
    // Called only for serving the posted events; the lines it returns are not needed.
    historyOf(spy);
    const QListWidget& list = *spy.History;
    const QRect view = list.viewport()->rect();
    std::pair<std::string, std::string> shown;
    for (int i = 0; i < list.count(); ++i) {
        // contains() asks for the whole row, so a row cut off at the edge of the view does not
        // count.
        if (!view.contains(list.visualItemRect(list.item(i))))
            continue;
        const std::string text = Cp1252::fromUnicode(list.item(i)->text());
        // The first text is set once and the second is overwritten by each row in view, so it ends
        // as the last. An empty text would be taken for \"not set yet\"; the lines of traceLines()
        // are never empty.
        if (shown.first.empty())
            shown.first = text;
        shown.second = text;
    }
    return shown;
}

void traceLines(SpyWindow& spy, int from, int count)
{
    for (int i = from; i < from + count; ++i)
        spy.traceLine("line " + std::to_string(i));
    QCoreApplication::processEvents();
}

// The newest line stays in view as lines come, unless the user scrolled up to read: then
// the lines read stay, also while the oldest go, until the user scrolls to the bottom.
TEST(SpyWindowTest, HistoryFollowsTheTraceUnlessScrolledUp)
{
    WindowRun run;
    SpyWindow& spy = run.spy();
    spy.show();
    traceLines(spy, 0, 40);
    spy.selectLastLine();
    traceLines(spy, 40, 6);
    EXPECT_EQ(linesInView(spy).second, "line 45");
    traceLines(spy, 46, 100);
    EXPECT_EQ(linesInView(spy).second, "line 145");

    QScrollBar& bar = *spy.History->verticalScrollBar();
    bar.setValue(bar.value() - 30);  // the user scrolls up
    const auto read = linesInView(spy);
    // Had the scrolling left the newest line in view, the window would rightly go on following the
    // trace and the checks below would mean nothing, so the test stops here.
    ASSERT_NE(read.second, "line 145");
    traceLines(spy, 146, 10);
    EXPECT_EQ(linesInView(spy), read);
    // This brings the total to 556 lines. Rows now vanish above the view, so the bar's value has
    // to drop along with them for the same text to stay in place.
    traceLines(spy, 156, 400);  // the oldest go, the lines read are still kept
    EXPECT_EQ(spy.History->count(), SpyWindow::HistoryLines);
    EXPECT_EQ(linesInView(spy), read);

    bar.setValue(bar.maximum());  // back at the bottom
    traceLines(spy, 556, 3);
    EXPECT_EQ(linesInView(spy).second, "line 558");
}

TEST(SpyWindowTest, DoubleClickTakesTheEditorToTheTracedLine)
{
    // The cases show which entries lead anywhere. Those that open with five or more blanks cause
    // no call, while the others move the cursor to the number they start with, or to 0 when they
    // start with none, as the title with its two blanks does. The cursor is placed before the
    // editor is activated.
    struct Case {
        const char* name;
        std::string entry;
        bool editorVisible;
        std::vector<std::string> calls;
    } cases[] = {
        {"line 12", "0012 set counter$a 1", true, {"SetCursorPos 12 1", "activate"}},
        {"a five-digit line", "12345     change counter$a 1", true,
         {"SetCursorPos 12345 1", "activate"}},
        {"a banner line", "     New State: State=begin SubState=loop", true, {}},
        {"a frame banner at depth 1", "       |              Frame 00002               |", true, {}},
        {"an event line", "     ball.create{ ; tag = b", true, {}},
        {"an empty header line", "", true, {"SetCursorPos 0 1", "activate"}},
        {"the underscore header line", std::string(41, '_'), true, {"SetCursorPos 0 1", "activate"}},
        {"the title header line", "  Title:  A Title", true, {"SetCursorPos 0 1", "activate"}},
        {"the editor hidden", "0012 set counter$a 1", false, {}},
    };
    for (const Case& c : cases) {
        WindowRun run;
        run.spy().show();
        run.spy().addHistoryLine("0003 set counter$x 1");
        run.spy().addHistoryLine(c.entry);
        run.editor.visible = c.editorVisible;
        doubleClickRow(run.spy().History, 1);
        EXPECT_EQ(run.spy().History->currentRow(), 1) << c.name;
        EXPECT_EQ(run.editor.calls, c.calls) << c.name;
    }
}

TEST(SpyWindowTest, DoubleClickWithNothingSelectedDoesNothing)
{
    WindowRun run;
    run.editor.visible = true;
    run.spy().addHistoryLine("0012 set counter$a 1");
    // Called directly, since a simulated click would itself select the row under the mouse.
    run.spy().History_DblClick();
    EXPECT_TRUE(run.editor.calls.empty());
}

TEST(SpyWindowTest, ControlsStandWhereTheDesignPutsThem)
{
    struct Case {
        const char* name;
        QRect geometry;  // in pixels, 15 twips each; the lists and their labels within Frame
    } cases[] = {
        {"ShowFrameDivisions", {240, 16, 263, 16}}, {"ShowEvents", {240, 32, 263, 16}},
        {"ShowEveryLineOfCode", {240, 48, 263, 16}}, {"Frame", {0, 80, 503, 353}},
        {"Variables", {0, 16, 497, 109}},            {"Label4", {2, 144, 495, 16}},
        {"History", {0, 160, 497, 184}},
    };
    WindowRun run;
    SpyWindow& spy = run.spy();
    EXPECT_EQ(spy.windowTitle(), "Spy");
    // The geometries below add up to this size: the check boxes reach 240 + 263 = 503 pixels
    // across, and Frame reaches 80 + 353 = 433 down.
    EXPECT_EQ(spy.size(), QSize(503, 433));
    for (const Case& c : cases) {
        // findChild() searches all levels by object name, so it also finds the controls inside
        // Frame, whose geometry is relative to Frame and not to the window.
        const QWidget* control = spy.findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.geometry) << c.name;
    }
    EXPECT_EQ(spy.ShowEveryLineOfCode->text(), "Show Every Line of Code Executed");
    EXPECT_EQ(spy.Label4->text(), "Line            Code");
    for (const QWidget* list : {spy.Variables, spy.History}) {
        const QFontMetrics metrics(list->font());  // the columns of the trace line up
        // A narrow and a wide letter of equal advance show that the font is a fixed-pitch one.
        EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
    }
}

}  // namespace

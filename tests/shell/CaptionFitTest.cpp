// Every window of the program, opened offscreen in each state that changes its texts:
// every caption fits its control as laid out. A window added to the program gets a row in
// `windows`; a caption that may not fit by design gets a row in `exceptions`.
#include "shell/CaptionFit.h"

#include "editor/HelpLineCases.h"
#include "editor/PrintForm.h"
#include "fakes/EveryWindow.h"
#include "fakes/FakePrinters.h"
#include "fakes/RecordingDialogs.h"
#include "platform/GamePath.h"
#include "runtime/QZ.h"
#include "shell/WindowSeams.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The captions that may overflow, and why.
const struct {
    const char* control;  // "Window/Control"
    const char* why;
} exceptions[] = {
    {"QuazelMain/Label1", "the action panel, centred in the window, lies over it while a game is chosen"},
};

// Looks at a window as it stands and keeps what does not fit, named by the moment.
class Looks {
public:
    // Can be called many times for one window; the finds add up, each with the moment in brackets
    // at its end.
    void at(const QWidget& window, const std::string& moment)
    {
        for (const std::string& found : captionMisfits(window))
            if (!excepted(found))
                misfits.push_back(found + "  [" + moment + "]");
    }
    std::vector<std::string> misfits;

private:
    static bool excepted(const std::string& found)
    {
        return std::any_of(std::begin(exceptions), std::end(exceptions), [&found](const auto& e) {
            // The blank ends the name, so an exception for "QuazelMain/Label1" does not also
            // excuse a "QuazelMain/Label10".
            return found.starts_with(std::string(e.control) + " ");
        });
    }
};

// A program directory with the template's launcher pictures and one game, "test", whose
// script holds a line of every statement form; the game is the current one.
class Program {
public:
    // Writes all the files before it sets the program directory and the current game, so a window
    // opened afterwards finds them complete.
    Program()
    {
        QDir(dir.path()).mkpath("games/test");
        QDir(dir.path()).mkpath("qzd");
        QImage picture(600, 420, QImage::Format_RGB32);
        picture.fill(QColor(20, 30, 90));
        for (const char* name : {"qzd/quazel1.jpg", "qzd/quazel2.jpg", "games/test/icon.bmp"})
            picture.save(dir.filePath(name), "BMP");
        // Titles and authors are cut to 18 characters on the tiles.
        write("games/test/prop.qzd", "An Author Of Games\r\nA Title Of Eighteen\r\n");
        std::string code = "program{";
        for (const HelpLineCase& c : helpLineCases)
            code += std::string("\r\n  ") + c.line;
        write("games/test/code.txt", code + "\r\n}program\r\n");
        GamePath::setProgramDirectory(dir.path());
        QZ::CurrentGame = GameInfo{"An Author Of Games", "A Title Of Eighteen", "test\\"};
    }
    ~Program()
    {
        // The windows go first, while the game and its folder are still there. The temporary
        // folder is removed after this body, when the member `dir` is destroyed.
        unloadEveryWindow();
        QZ::CurrentGame = GameInfo{};
        GamePath::setProgramDirectory(QString());
    }
    // A copy would unload the windows and reset the game a second time.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    void write(const char* name, const std::string& bytes) const
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), qint64(bytes.size()));
    }
    QTemporaryDir dir;
};

template <class Window>
Window& shown()
{
    // Forms holds the window and hands out a reference, so the caller does not delete it. A state
    // set earlier in the row remains until the window is unloaded.
    Window& window = Forms::get<Window>();
    window.show();
    return window;
}

void moveOver(QWidget* control)
{
    // Sent straight to the control, so the hint has changed when this returns and no real pointer
    // is needed. No button is held, which makes it a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

void launcher(Looks& looks)
{
    QuazelMain& window = shown<QuazelMain>();
    looks.at(window, "browsing");
    // Chooses the game in the tray, which brings up the action panel that holds the buttons below.
    QTest::mouseClick(window.GameTray, Qt::LeftButton, {}, QPoint(30, 60));
    // The casts give the buttons one common type, without which the list could not be formed.
    for (QWidget* hinted : {static_cast<QWidget*>(window.PlayGame), static_cast<QWidget*>(window.Work),
                            static_cast<QWidget*>(window.Pack), static_cast<QWidget*>(window.delete_),
                            static_cast<QWidget*>(window.Cancel)}) {
        moveOver(hinted);
        looks.at(window, "action panel, the hint of " + hinted->objectName().toStdString());
    }
}

void workbench(Looks& looks)
{
    looks.at(shown<GameEditor>(), "stopped");
}

void codeEditor(Looks& looks)
{
    shown<GameEditor>();
    CodeEditor& editor = shown<CodeEditor>();
    looks.at(editor, "as loaded");
    auto* view = editor.findChild<QWidget*>(QStringLiteral("CodeView"));
    int line = 2;
    for (const HelpLineCase& c : helpLineCases) {
        editor.SetCursorPos(line++, 4, false);
        // A real key press moves the caret as a user would, so the help bar is looked at after the
        // editor's own handling of the move.
        QTest::keyClick(view, Qt::Key_Right);
        looks.at(editor, std::string("help bar on \"") + c.line + "\"");
    }
    editor.SetCursorPos(10000, 100, false);  // shown as asked: a long script's numbers
    looks.at(editor, "the caret at line 10000, column 100");
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    looks.at(editor, "the go-to-line prompt");
    // The search is opened while the go-to-line prompt is still up, so the look also covers the
    // change from one prompt to the other.
    editor.findChild<QAction*>(QStringLiteral("SearchMnu"))->trigger();
    looks.at(editor, "the search prompt");
}

void printForm(Looks& looks)
{
    // Declared before the form, so the printers are in place when it is built and are still there
    // when it is destroyed.
    FakePrinters printers({"A printer with a long name, Office", "Print to PDF"}, "Print to PDF");
    PrintForm form;
    form.show();
    looks.at(form, "two printers");
}

void gameWindow(Looks& looks)
{
    looks.at(shown<GameWindow>(), "as loaded");
}

void spyWindow(Looks& looks)
{
    SpyWindow& window = shown<SpyWindow>();
    window.showState("begin", "initialize");
    looks.at(window, "state begin, substate initialize");
}

void parseError(Looks& looks)
{
    ParseError& window = Forms::get<ParseError>();
    // A long sentence, to put the wrapping of the message area to the test.
    window.showMessage("I can't find the end of this if statement!  You probably have unmatched braces.");
    looks.at(window, "a message shown");
}

void tracker(Looks& looks)
{
    Tracker& window = shown<Tracker>();
    window.setLastGood("QuazelMain.Work_click: About to show GameEditor");  // the longest
    looks.at(window, "the longest checkpoint");
}

void mapEditor(Looks& looks)
{
    MapEditor& window = shown<MapEditor>();
    looks.at(window, "as loaded");
    window.findChild<QAction*>(QStringLiteral("FileNew"))->trigger();
    // Hidden controls are skipped by the measuring, so a panel that failed to open would pass
    // unnoticed without this.
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("NewMap"))->isVisible());
    looks.at(window, "the new map's panel");
}

void properties(Looks& looks)
{
    looks.at(shown<Properties>(), "as loaded");
}

void resources(Looks& looks)
{
    looks.at(shown<Resources>(), "as loaded");
    // Unloaded so that the next shown builds the window again, with the pictures written in
    // between.
    Forms::unload<Resources>();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (const char* name : {"sky.bmp", "the-great-big-castle-in-the-sky-at-night.bmp", "dusk.gif", "night.jpg", "w.jpg"})
        picture.save(GamePath::programDirectory() + "/games/test/" + name, "BMP");
    Resources& window = shown<Resources>();
    looks.at(window, "five backgrounds, one with a long name");
    // At the far end of the scroll range other backgrounds, and so other names, are in view.
    window.BackgroundScroll->setValue(window.BackgroundScroll->maximum());
    looks.at(window, "paged to the last background");
}

void parserTest(Looks& looks)
{
    looks.at(shown<Form1>(), "as loaded");
}

void spritePainter(Looks& looks)
{
    looks.at(shown<SpriteEditor>(), "as loaded");
}

// The check itself: a caption longer than its button is found.
void planted(Looks& looks)
{
    // Without a window that must fail, a check that finds nothing at all would pass every row.
    // This window is a local, not one of Forms, and goes at the end of the function.
    QWidget window;
    window.setObjectName("Planted");
    window.resize(200, 100);
    auto* button = new QPushButton("&A caption far too long for its button", &window);
    button->setObjectName("TooLong");
    button->setGeometry(10, 10, 105, 25);
    window.show();
    looks.at(window, "planted");
}

// The check of what lies over a label: a word under a later control is found, blanks
// under one are not.
void plantedCover(Looks& looks)
{
    QWidget window;
    window.setObjectName("Planted");
    window.resize(300, 100);
    const QString blanks(40, ' ');
    const struct {
        const char* name;
        // In the first row the box reaches over "ri" of "right", so a word is hit. In the second
        // it ends after 38 of the 40 blanks, two short of the word.
        QString boxOver;  // the box starts after "Left " and reaches the end of this text
    } labels[] = {{"WordCovered", "Left" + blanks + "ri"}, {"BlanksCovered", "Left" + blanks.left(38)}};
    int top = 10;
    for (const auto& l : labels) {
        auto* label = new QLabel("Left" + blanks + "right", &window);
        label->setObjectName(l.name);
        label->setGeometry(10, top, 280, 30);
        label->setWordWrap(true);
        const QFontMetrics metrics(label->font());
        // The box begins one blank after "Left", so that word stays clear in both rows and only
        // the right end decides.
        const int left = metrics.horizontalAdvance("Left ");
        // Made after its label, which makes it a later sibling and so stacked above it.
        auto* box = new QWidget(&window);
        box->setGeometry(10 + left, top, metrics.horizontalAdvance(l.boxOver) - left, 20);
        // The rows are 40 pixels apart and the labels 30 high, so neither label lies under the
        // other's box.
        top += 40;
    }
    window.show();
    looks.at(window, "planted");
}

const struct {
    const char* window;
    void (*open)(Looks&);
    // Compared in order and with repeats: a control that fails at two moments would have to be
    // named twice.
    std::vector<std::string> expected;  // the controls found not to fit; none in the program's windows
} windows[] = {
    {"launcher with its action panel", launcher, {}},
    {"workbench", workbench, {}},
    {"code editor with its help bar on every statement form", codeEditor, {}},
    {"game window", gameWindow, {}},
    {"spy window", spyWindow, {}},
    {"parse-error window", parseError, {}},
    {"checkpoint window", tracker, {}},
    {"printer dialog", printForm, {}},
    {"map editor", mapEditor, {}},
    {"properties window", properties, {}},
    {"resources window", resources, {}},
    {"parser test window", parserTest, {}},
    {"sprite painter", spritePainter, {}},
    {"a planted long caption", planted,
     {"Planted/TooLong"}},
    {"planted labels under a box", plantedCover, {"Planted/WordCovered"}},
};

TEST(CaptionFitTest, EveryCaptionOfEveryWindowFits)
{
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        // Made anew for each row, and before the window is opened. Its destructor unloads the
        // windows, so none is carried over to the next row.
        Program program;
        RecordingDialogs dialogs;
        WindowSeams seams;
        Looks looks;
        w.open(looks);
        std::vector<std::string> found;
        std::string told;
        for (const std::string& misfit : looks.misfits) {
            // The name reaches up to the first blank: a line that starts with Planted/TooLong and
            // then the quoted text gives "Planted/TooLong". The full lines are kept for the
            // message of a failure.
            found.push_back(misfit.substr(0, misfit.find(' ')));
            told += "\n  " + misfit;
        }
        EXPECT_EQ(found, w.expected) << told;
    }
}

}  // namespace

#include "shell/GameEditor.h"

#include "editor/CodeEditor.h"
#include "mapeditor/SpriteEditor.h"
#include "platform/Dialogs.h"
#include "platform/Faces.h"
#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/ScreenText.h"
#include "runtime/GameWindow.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "shell/Properties.h"
#include "shell/QuazelMain.h"
#include "shell/Resources.h"
#include "shell/SpyWindow.h"
#include "shell/WorkbenchPictures.h"

#include <QCloseEvent>

#include <cstdint>

namespace {

using Handler = void (GameEditor::*)();
using Picture = WorkbenchPictures::Button;

constexpr int buttonSize = 25;

struct PictureButton {
    QToolButton* GameEditor::*control;
    const char* name;
    int left;
    const char* toolTip;
    Picture picture;
    bool enabled;  // as the window loads: the stopped state
    Handler click;
};

const PictureButton pictureButtons[] = {
    {&GameEditor::PlayButton, "PlayButton", 0, "Play and Test Game", Picture::Play, true,
     &GameEditor::PlayButton_Click},
    {&GameEditor::StepButton, "StepButton", 25, "Step", Picture::Step, false,
     &GameEditor::StepButton_Click},
    {&GameEditor::PauseButton, "PauseButton", 50, "Pause Currently Running Game", Picture::Pause,
     false, &GameEditor::PauseButton_Click},
    {&GameEditor::StopButton, "StopButton", 75, "Stop Currently Running Game", Picture::Stop,
     false, &GameEditor::StopButton_Click},
    {&GameEditor::CodeWindowButton, "CodeWindowButton", 112, "Show the Code Editor",
     Picture::CodeWindow, true, &GameEditor::CodeWindowButton_Click},
    {&GameEditor::ResWindowButton, "ResWindowButton", 138, "Show the Resources Window",
     Picture::ResWindow, true, &GameEditor::ResWindowButton_Click},
    {&GameEditor::PropWindowButton, "PropWindowButton", 164, "Show the Properties Window",
     Picture::PropWindow, true, &GameEditor::PropWindowButton_Click},
};

// In the order of Workbench::Button.
constexpr QToolButton* GameEditor::*runButtons[] = {
    &GameEditor::PlayButton,       &GameEditor::PauseButton,      &GameEditor::StepButton,
    &GameEditor::StopButton,       &GameEditor::CodeWindowButton, &GameEditor::PropWindowButton,
    &GameEditor::ResWindowButton};

void showModeless(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

GameEditor::GameEditor() : QWidget(nullptr, Qt::Tool), HaltMeAgain(QZInterpreter::HaltMeAgain())
{
    setObjectName("GameEditor");
    setWindowIcon(WorkbenchPictures::windowIcon());
    // A tool window would not keep the program alive; the workbench does while it is open.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(225, 68);
    Placement::place(*this);
    buildControls();
    connect(&HaltMeAgain, &QTimer::timeout, this, &GameEditor::closeOnceStopped,
            Qt::QueuedConnection);

    QZ::SetLastGood("GameEditor.Form_Load: begin");
    setWindowTitle(ScreenText::caption(QZ::CurrentGame.gameTitle));
    QZ::SetLastGood("GameEditor.Form_Load: loading code editor");
    CodeEditor& editor = Forms::get<CodeEditor>();
    QZ::SetLastGood("GameEditor.Form_Load: loading source code");
    editor.loadCurrentGame();  // shown when it loaded, hidden when not
    QZ::SetLastGood("GameEditor.Form_Load: done");
}

void GameEditor::buildControls()
{
    for (const PictureButton& b : pictureButtons) {
        auto* button = new QToolButton(this);
        this->*b.control = button;
        button->setObjectName(b.name);
        button->setGeometry(b.left, 0, buttonSize, buttonSize);
        button->setToolTip(b.toolTip);
        button->setIcon(WorkbenchPictures::button(b.picture));
        button->setIconSize(QSize(20, 20));
        button->setEnabled(b.enabled);
        connect(button, &QToolButton::clicked, this, b.click);
    }

    SpyWindowButton = new QPushButton("Spy", this);
    SpyWindowButton->setObjectName("SpyWindowButton");
    SpyWindowButton->setGeometry(200, 0, buttonSize, buttonSize);
    SpyWindowButton->setToolTip("Show the Spy Window");
    SpyWindowButton->setFont(Faces::arialNarrow());
    connect(SpyWindowButton, &QPushButton::clicked, this, &GameEditor::SpyWindowButton_Click);

    Label1 = new QLabel("Speed", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(0, 28, 48, 17);

    // Tracking on: valueChanged comes while the thumb is dragged, too.
    FramesPerMinute = new QScrollBar(Qt::Horizontal, this);
    FramesPerMinute->setObjectName("FramesPerMinute");
    FramesPerMinute->setGeometry(48, 25, 177, 20);
    FramesPerMinute->setRange(10, 1800);
    FramesPerMinute->setValue(1800);
    // Steps of one frame would take 179 track clicks from end to end.
    FramesPerMinute->setSingleStep(10);
    FramesPerMinute->setPageStep(100);
    connect(FramesPerMinute, &QScrollBar::valueChanged, this, &GameEditor::FramesPerMinute_Change);

    OptionShowMap = new QCheckBox("Show Map", this);
    OptionShowMap->setObjectName("OptionShowMap");
    OptionShowMap->setGeometry(0, 48, 81, 17);
}

QToolButton* GameEditor::runButton(Workbench::Button which) const
{
    return this->*runButtons[which];
}

void GameEditor::PlayButton_Click()
{
    // Starting a run serves window events, among them perhaps this window's close.
    Forms::HandlerScope running(*this);
    if (!QZInterpreter::GlobalContext().InterpreterRunning())
        QZInterpreter::RunProgram(Forms::get<CodeEditor>().runText(), 1);
    else
        resume();
}

// Play is enabled during a run only while paused. The keys go to the game again, as
// when the first Play showed its window.
void GameEditor::resume()
{
    QZInterpreter::ResumeInterpreter();
    if (GameWindow* game = Forms::find<GameWindow>())
        game->showWithKeyboard();
}

void GameEditor::PauseButton_Click()
{
    QZInterpreter::PauseInterpreter();
}

void GameEditor::StepButton_Click()
{
    QZInterpreter::StepInterpreter();
}

void GameEditor::StopButton_Click()
{
    QZInterpreter::StopProgram();
}

void GameEditor::FramesPerMinute_Change()
{
    if (QZInterpreter::GlobalContext().InterpreterRunning())
        QZInterpreter::setGameTimerInterval();  // otherwise the next Play reads the value
}

void GameEditor::CodeWindowButton_Click()
{
    showModeless(Forms::get<CodeEditor>());
}

void GameEditor::ResWindowButton_Click()
{
    showModeless(Forms::get<Resources>());
}

void GameEditor::PropWindowButton_Click()
{
    showModeless(Forms::get<Properties>());
}

void GameEditor::SpyWindowButton_Click()
{
    showModeless(Forms::get<SpyWindow>());
}

void GameEditor::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // A run would go on writing into the windows this close removes: it is stopped first.
    if (QZInterpreter::GlobalContext().InterpreterRunning() && !HaltMeAgain.isActive())
        QZInterpreter::StopProgram();
    // Stopped while single-stepping, the run ends at HaltMeAgain's tick; the close waits.
    if (HaltMeAgain.isActive()) {
        closeWhenStopped = true;
        return;
    }
    if (!keepOrSaveText())
        return;
    unloadEditingWindows();
    Forms::get<QuazelMain>().show();  // loaded afresh: it lists the games again
    Forms::unload(*this);
}

// False when the workbench stays open: the user cancelled, or the text could not be saved.
bool GameEditor::keepOrSaveText()
{
    CodeEditor* editor = Forms::find<CodeEditor>();
    if (!editor || !editor->Unsaved())
        return true;
    switch (dialogs().yesNoCancel("The program text has not been saved.  Save it now?",
                                  "Exit Editor")) {
    case Dialogs::Answer::Yes:
        return editor->saveFile();  // a failed save has said so, and the text stays
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

// The game window and the parse-error window stay: they belong to the run.
void GameEditor::unloadEditingWindows()
{
    if (CodeEditor* editor = Forms::find<CodeEditor>()) {
        editor->reallyunload = true;
        editor->close();
    }
    Forms::unload<Resources>();
    Forms::unload<SpriteEditor>();
    Forms::unload<Properties>();
    Forms::unload<SpyWindow>();
}

void GameEditor::closeOnceStopped()
{
    if (!closeWhenStopped || HaltMeAgain.isActive())
        return;
    closeWhenStopped = false;
    close();
}

#include "runtime/GameWindow.h"

#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/VirtualKeys.h"
#include "runtime/GameScreen.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

GameScreen& gameScreen()
{
    return QZInterpreter::GlobalContext().screen();
}

int keyCode(const QKeyEvent& event)
{
    return VirtualKeys::fromQtKey(event.key(), event.modifiers() & Qt::KeypadModifier);
}

}  // namespace

GameDisplay::GameDisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName("Display");
    setGeometry(0, 0, GameScreen::DisplaySize, GameScreen::DisplaySize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameDisplay::paintEvent(QPaintEvent* event)
{
    const QImage& frame = gameScreen().Display;
    const QRect exposed = event->rect();
    QPainter painter(this);
    // The frame normally covers the display; black only where it does not.
    if (!frame.rect().contains(exposed))
        painter.fillRect(exposed, Qt::black);
    painter.drawImage(exposed.topLeft(), frame, exposed);
}

void GameDisplay::keyPressEvent(QKeyEvent* event)
{
    const int code = keyCode(*event);
    if (code >= 0)
        QZInterpreter::GlobalContext().KeyDown(code, VirtualKeys::shiftState(event->modifiers()));
}

void GameDisplay::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its presses, never its release.
    const int code = keyCode(*event);
    if (code >= 0 && !event->isAutoRepeat())
        QZInterpreter::GlobalContext().KeyUp(code, VirtualKeys::shiftState(event->modifiers()));
}

GameWindow::GameWindow() : Display(new GameDisplay(this))
{
    setObjectName("GameWindow");
    setWindowTitle("Game!");
    setFixedSize(GameScreen::DisplaySize, GameScreen::DisplaySize);
    Placement::place(*this);
    GameTimer.setObjectName("GameTimer");
    connect(&GameTimer, &QTimer::timeout, this, &GameWindow::GameTimer_Timer);
    timerChanged();
}

void GameWindow::timerChanged()
{
    GameTimer.setInterval(gameScreen().timerInterval);
    if (!gameScreen().timerEnabled)
        GameTimer.stop();
    else if (!GameTimer.isActive())
        GameTimer.start();
}

void GameWindow::GameTimer_Timer()
{
    // The step may wait for Step serving window events, and a close among them unloads
    // this window: it is deleted once the step has returned.
    Forms::HandlerScope running(*this);
    QZInterpreter::GameTimer_Timer();
}

void GameWindow::showWithKeyboard()
{
    show();
    activateWindow();
    Display->setFocus();  // shown already, as on resuming, it may have lost it
}

void GameWindow::unloadWindow()
{
    if (GameWindow* window = Forms::find<GameWindow>())
        window->GameTimer.stop();
    Forms::unload<GameWindow>();
}

void GameWindow::showEvent(QShowEvent*)
{
    Display->setFocus();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    if (QZInterpreter::GlobalContext().InterpreterRunning())
        QZInterpreter::StopProgram();
    // While single-stepping the stop completes later; the window and its timer go now.
    if (Forms::find<GameWindow>() == this)
        unloadWindow();
    event->accept();
}

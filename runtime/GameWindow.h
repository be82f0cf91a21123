// The window a game runs in. It shows the Display surface the run composes, hands the
// display's keys to the keyboard object, and its GameTimer drives the steps; the surfaces
// and the timer's settings belong to the run (GameScreen), the window only follows them.
#pragma once

#include <QTimer>
#include <QWidget>

// The game display: shows every frame and has the keyboard.
class GameDisplay : public QWidget {
public:
    explicit GameDisplay(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;    // Display_KeyDown
    void keyReleaseEvent(QKeyEvent* event) override;  // Display_KeyUp
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a game key too
};

class GameWindow : public QWidget {
public:
    GameWindow();

    GameDisplay* Display;
    QTimer GameTimer;

    // The timer's interval and enabled flag as the run's screen has them.
    void timerChanged();
    // Shown modeless, active, the keyboard in Display.
    void showWithKeyboard();
    // The loaded game window closes: its timer stops at once, the window goes later.
    static void unloadWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // Form_Unload

private:
    void GameTimer_Timer();
};

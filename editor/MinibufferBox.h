// The minibuffer's one-line box: Enter and Escape go to the code editor's handler and are
// never typed (so no beep either); every other key edits the box, and the editor's menu
// shortcuts, the caret commands among them, still reach the window.
#pragma once

#include <QLineEdit>

class MinibufferEvents {
public:
    virtual ~MinibufferEvents() = default;
    virtual void Minibuffer_KeyDown(const QKeyEvent& key) = 0;  // Enter or Escape only
};

class MinibufferBox : public QLineEdit {
    Q_OBJECT
public:
    MinibufferBox(MinibufferEvents& events, QWidget* parent);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    MinibufferEvents& events_;
};

// The editor's text box: a plain-text box that hands its keys, mouse, focus and changes to
// the code editor's handlers. Its own undo, drops, context menu and the key bindings of the
// editor's menu shortcuts are off, since they would change the text behind the editor's back.
#pragma once

#include <QPlainTextEdit>

class QKeyEvent;

// The handlers of the window the box lies on.
class CodeViewEvents {
public:
    virtual ~CodeViewEvents() = default;
    virtual bool CodeView_KeyDown(const QKeyEvent& key) = 0;  // true: the key is consumed
    virtual bool CodeView_KeyPress(QChar typed) = 0;          // false: the character is dropped
    virtual void CodeView_KeyUp() = 0;
    virtual void CodeView_MouseUp() = 0;
    virtual void CodeView_GotFocus() = 0;
    // At position, removed characters replaced by added ones (the document's contentsChange).
    virtual void CodeView_Change(int position, int removed, int added) = 0;
};

class CodeView : public QPlainTextEdit {
    Q_OBJECT
public:
    CodeView(CodeViewEvents& events, QWidget* parent);
    // The selected text as shown, every character kept (toPlainText would turn a
    // non-breaking space into a blank).
    QString selectedText() const;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void insertAccepted(const QString& text);  // as Windows-1252 can hold it

    CodeViewEvents& events_;
};

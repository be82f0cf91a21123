/*
 * Runs the box's input past the owner's handlers and filters what is inserted through
 * ViewText::acceptable. A key press goes to CodeView_KeyDown, then CodeView_KeyPress, and only
 * then into the text; pasted and input-method text takes the same filter. Key release, mouse
 * release and focus go to the base class first, so the handlers see the box already updated.
 */
#include "editor/CodeView.h"

#include "editor/MenuShortcuts.h"
#include "editor/ViewText.h"
#include "platform/Faces.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

CodeView::CodeView(CodeViewEvents& events, QWidget* parent) : QPlainTextEdit(parent), events_(events)
{
    setFont(Faces::courierNew(11.25));
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // contentsChange also fires when code sets the text, so the handler hears of those changes as
    // well as of typing.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { events_.CodeView_Change(position, removed, added); });
}

QString CodeView::selectedText() const
{
    return ViewText::fromRawText(textCursor().selection().toRawText());
}

bool CodeView::event(QEvent* e)
{
    return yieldsToMenuShortcut(*this, e) || QPlainTextEdit::event(e);
}

void CodeView::keyPressEvent(QKeyEvent* e)
{
    if (events_.CodeView_KeyDown(*e))
        return;
    const QString typed = e->text();
    // Keys without text, such as the arrows, skip this question and reach the base class.
    if (!typed.isEmpty() && !events_.CodeView_KeyPress(typed.front()))
        return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        insertAccepted(QStringLiteral("\n"));  // never the line separator Qt gives Shift+Enter
    else if (ViewText::acceptable(typed) != typed)
        insertAccepted(typed);
    else
        QPlainTextEdit::keyPressEvent(e);
}

void CodeView::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    // A held key sends a release for each repeat on some platforms; only the real release counts.
    if (!e->isAutoRepeat())
        events_.CodeView_KeyUp();
}

void CodeView::mouseReleaseEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    events_.CodeView_MouseUp();
}

void CodeView::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    events_.CodeView_GotFocus();
}

void CodeView::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        insertAccepted(source->text());
}

void CodeView::insertAccepted(const QString& text)
{
    insertPlainText(ViewText::acceptable(text));
    ensureCursorVisible();
}

void CodeView::inputMethodEvent(QInputMethodEvent* e)
{
    // The preedit string passes unfiltered because it is not yet part of the document; only the
    // commit string is inserted.
    QInputMethodEvent accepted(e->preeditString(), e->attributes());
    accepted.setCommitString(ViewText::acceptable(e->commitString()), e->replacementStart(),
                             e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&accepted);
}

/*
 * Sorts the box's keys: menu shortcuts first, then three keys for the handler, the rest for
 * QLineEdit.
 */
#include "editor/MinibufferBox.h"

#include "editor/MenuShortcuts.h"

#include <QKeyEvent>

MinibufferBox::MinibufferBox(MinibufferEvents& events, QWidget* parent) : QLineEdit(parent), events_(events)
{
}

bool MinibufferBox::event(QEvent* e)
{
    // True ends the event here, before QLineEdit could accept the key for itself.
    return yieldsToMenuShortcut(*this, e) || QLineEdit::event(e);
}

void MinibufferBox::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        events_.Minibuffer_KeyDown(*e);
        return;
    default:
        QLineEdit::keyPressEvent(e);
    }
}

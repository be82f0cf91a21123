/*
 * Compares a pressed key with the shortcuts of the actions under the box's window.
 */
#include "editor/MenuShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

bool yieldsToMenuShortcut(const QWidget& box, QEvent* e)
{
    if (e->type() != QEvent::ShortcutOverride)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(e)->keyCombination());
    const QList<QAction*> actions = box.window()->findChildren<QAction*>();
    if (std::none_of(actions.begin(), actions.end(),
                     [&pressed](const QAction* action) { return action->shortcut() == pressed; }))
        return false;
    // Left unaccepted, the check lets Qt go on to the shortcut instead of typing the key.
    e->ignore();
    return true;
}

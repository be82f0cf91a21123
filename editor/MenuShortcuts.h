// The editor's text boxes claim the keys of their own bindings (Ctrl+A selects all, Ctrl+K
// cuts to the line's end, Ctrl+Z undoes) before shortcuts see them; the window's menu
// shortcuts must win in both boxes.
#pragma once

class QEvent;
class QWidget;

// True when e is the shortcut check of a key that one of box's window menu items holds:
// the box then lets the item have it.
bool yieldsToMenuShortcut(const QWidget& box, QEvent* e);

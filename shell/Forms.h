// Windows are single instances reached by their class, loaded on first use. Unloading
// hides a window and lets it go through deleteLater, never deleting it inside one of its
// own handlers; the next use loads a fresh one with as-loaded controls.
#pragma once

#include <QPointer>
#include <QWidget>

namespace Forms {

template <class Window>
QPointer<Window>& slot()
{
    static QPointer<Window> instance;
    return instance;
}

template <class Window>
bool isLoaded()
{
    return !slot<Window>().isNull();
}

// The window, loaded (not shown) when it was not.
template <class Window>
Window& get()
{
    QPointer<Window>& instance = slot<Window>();
    if (instance.isNull())
        instance = new Window;
    return *instance;
}

// Hides the window and forgets it; a window's unload work runs in its hideEvent or in
// the caller before this. Safe inside the window's own handlers.
template <class Window>
void unload()
{
    QPointer<Window>& instance = slot<Window>();
    if (instance.isNull())
        return;
    Window* window = instance.data();
    instance.clear();
    window->hide();
    window->deleteLater();
}

}  // namespace Forms

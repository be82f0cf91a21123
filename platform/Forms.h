// Windows are single instances reached by their class, loaded on first use. Unloading
// hides a window and forgets it; it is deleted through deleteLater, and never while one of
// its own handlers runs: a handler may serve window events in a nested loop (the game
// step waiting for Step), and a window unloaded there goes once that handler returns.
// The next use loads a fresh window with as-loaded controls.
#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace Forms {

namespace detail {
inline constexpr char handlersRunning[] = "Forms.handlersRunning";
inline constexpr char unloaded[] = "Forms.unloaded";
}  // namespace detail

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

// The loaded window, or nullptr: for those who must not load it.
template <class Window>
Window* find()
{
    return slot<Window>().data();
}

// Marks one of window's handlers as running while it lives.
class HandlerScope {
public:
    explicit HandlerScope(QObject& window) : window_(&window)
    {
        window_->setProperty(detail::handlersRunning, running() + 1);
    }
    ~HandlerScope()
    {
        if (window_.isNull())
            return;
        const int left = running() - 1;
        window_->setProperty(detail::handlersRunning, left);
        if (left == 0 && window_->property(detail::unloaded).toBool())
            window_->deleteLater();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    int running() const { return window_->property(detail::handlersRunning).toInt(); }
    QPointer<QObject> window_;
};

// Hides the window and forgets it; a window's unload work runs in the caller before
// this. Safe inside the window's own handlers.
template <class Window>
void unload()
{
    QPointer<Window>& instance = slot<Window>();
    if (instance.isNull())
        return;
    Window* window = instance.data();
    instance.clear();
    window->hide();
    window->setProperty(detail::unloaded, true);
    if (window->property(detail::handlersRunning).toInt() == 0)
        window->deleteLater();
}

// A window closed by the user is unloaded, unless it is one already let go.
template <class Window>
void unload(const Window& window)
{
    if (find<Window>() == &window)
        unload<Window>();
}

}  // namespace Forms

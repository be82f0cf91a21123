// Window events in tests: served until a condition holds, and windows let go through
// deleteLater deleted at once.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Serves window events until done() holds; false when it did not within the deadline.
inline bool processEventsUntil(const std::function<bool()>& done, int deadlineMs = 5000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > deadlineMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Windows let go through deleteLater are gone after this.
inline void deleteUnloadedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

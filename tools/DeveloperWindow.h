// The developer tools that are one window of the program's own: the window shown in the
// program's faces and style, with its message boxes behind it; the tool ends when that
// window closes, whatever other windows (the parse-error window) are still open.
#pragma once

#include "platform/Forms.h"
#include "platform/QtDialogs.h"
#include "platform/WindowStyle.h"
#include "runtime/QZInterpreter.h"

#include <QApplication>
#include <QEvent>

namespace DeveloperWindow {

class QuitOnClose : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

template <class Window>
int run(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QZInterpreter::installRunHooks();
    WindowStyle::applyToApplication();
    QtDialogs dialogs;
    setDialogs(&dialogs);
    QuitOnClose quitOnClose;
    Window& window = Forms::get<Window>();
    window.installEventFilter(&quitOnClose);
    window.show();
    const int status = app.exec();
    setDialogs(nullptr);
    return status;
}

}  // namespace DeveloperWindow

// The quazel executable: the windows behind the run's seams, then start-up; the program
// ends when its last window closes.
#include "platform/QtDialogs.h"
#include "platform/QtPrinters.h"
#include "platform/WindowStyle.h"
#include "runtime/QZInterpreter.h"
#include "shell/QZMain.h"
#include "shell/WindowSeams.h"
#include "shell/WorkbenchSeam.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QZInterpreter::installRunHooks();
    WindowStyle::applyToApplication();
    QtDialogs dialogs;
    setDialogs(&dialogs);
    QtPrinters systemPrinters;
    setPrinters(&systemPrinters);
    WindowSeams windows;
    WorkbenchSeam workbench;
    if (!QZ::Main())
        return 0;
    return app.exec();
}

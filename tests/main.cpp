// The tests' entry: an application object first, since run control waits in a nested
// event loop and the windows need one; offscreen when nothing else was asked for; the
// program's own faces and style; the run's hooks, as the program installs them.
#include "platform/WindowStyle.h"
#include "runtime/QZInterpreter.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowStyle::applyToApplication();
    QZInterpreter::installRunHooks();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

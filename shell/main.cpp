// The quazel executable: start-up of the program.
#include "platform/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    setDialogs(&dialogs);
    // The windows come with the shell; until then there is nothing to show.
    return 0;
}

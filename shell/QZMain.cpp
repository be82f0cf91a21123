// Start-up in its order.
#include "shell/QZMain.h"

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "runtime/QZ.h"
#include "shell/QuazelMain.h"
#include "shell/Tracker.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace {

// Every path is relative to the working directory, so it must be the program's own.
bool startedFromOwnDirectory()
{
    return QFileInfo(QDir::current().filePath(QStringLiteral("quazel"))).isFile();
}

}  // namespace

bool QZ::Main()
{
    Random::seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    if (!startedFromOwnDirectory()) {
        dialogs().messageBox("You must run Quazel from its own directory!  If you clicked an "
                             "icon, set the working directory for the program to the same "
                             "directory as the quazel file.",
                             "Quazel");
        return false;
    }
    Forms::get<Tracker>().show();
    SetLastGood("QZ.main");
    Forms::get<QuazelMain>().show();
    return true;
}

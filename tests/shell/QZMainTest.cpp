// Start-up: the own-directory check, then the Tracker with its first checkpoint.
#include "fakes/RecordingDialogs.h"
#include "platform/Forms.h"
#include "runtime/QZ.h"
#include "shell/QZMain.h"
#include "shell/QuazelMain.h"
#include "shell/Tracker.h"
#include "shell/WindowSeams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Start-up from an empty working directory of its own; the old one comes back after.
struct StartingDirectory {
    // Members are destroyed in reverse order, so this folder is removed last, after the destructor
    // has left it. The old path below is read before the constructor changes directory.
    QTemporaryDir directory;
    QString previous = QDir::currentPath();
    RecordingDialogs dialogs;
    WindowSeams windows;

    StartingDirectory() { QDir::setCurrent(directory.path()); }
    ~StartingDirectory()
    {
        // Leave the temporary folder first, as it is about to be deleted.
        QDir::setCurrent(previous);
        Forms::unload<Tracker>();
        Forms::unload<QuazelMain>();
        // An unloaded window is deleted by a posted event. No event loop runs here, so the event
        // is sent by hand while dialogs and windows still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void addFile(const QString& name)
    {
        QFile file(directory.filePath(name));
        // A failed ASSERT leaves this function but not the test that called it. The file stays
        // empty, as its name is enough for the start-up check.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

bool anyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Looks at visibility because hidden windows are in the list as well.
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

TEST(QZMainTest, StartedFromAnotherDirectoryItSaysSoAndEnds)
{
    StartingDirectory start;
    start.addFile("quazel.exe");  // the name is the Linux one
    EXPECT_FALSE(QZ::Main());
    EXPECT_EQ(start.dialogs.messages,
              std::vector<std::string>{"You must run Quazel from its own directory!  If you "
                                       "clicked an icon, set the working directory for the "
                                       "program to the same directory as the quazel file."});
    EXPECT_EQ(start.dialogs.titles, std::vector<std::string>{"Quazel"});
    EXPECT_FALSE(anyWindowShown());
    // The directory check comes before the Tracker, so a refused start does not even load it.
    EXPECT_FALSE(Forms::isLoaded<Tracker>());
}

TEST(QZMainTest, StartedFromItsOwnDirectoryItShowsTheTrackerAtQZMain)
{
    StartingDirectory start;
    start.addFile("quazel");
    EXPECT_TRUE(QZ::Main());
    EXPECT_TRUE(start.dialogs.messages.empty());
    // Asked before Forms::get, which would load a missing window itself and hide the failure.
    ASSERT_TRUE(Forms::isLoaded<Tracker>());
    const Tracker& tracker = Forms::get<Tracker>();
    EXPECT_TRUE(tracker.isVisible());
    EXPECT_EQ(tracker.windowTitle(), "Tracker");
    EXPECT_EQ(tracker.size(), QSize(342, 20));
    EXPECT_EQ(tracker.lastgood->text(), "QZ.main");
}

TEST(QZMainTest, ACheckpointLoadsTheTrackerWithoutShowingIt)
{
    WindowSeams windows;
    // No start-up has run, so the checkpoint itself has to load the Tracker.
    QZ::SetLastGood("CodeEditor.Form_Load: Begin");
    ASSERT_TRUE(Forms::isLoaded<Tracker>());
    EXPECT_FALSE(Forms::get<Tracker>().isVisible());
    EXPECT_EQ(Forms::get<Tracker>().lastgood->text(), "CodeEditor.Form_Load: Begin");
    // There is no StartingDirectory here to unload the Tracker for the next test.
    Forms::unload<Tracker>();
}

}  // namespace

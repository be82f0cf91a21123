// The dialogs seam: the installed dialogs receive every message, and without them
// messages go to standard error.
#include "platform/Dialogs.h"

#include "fakes/RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogsTest, InstalledDialogsReceiveMessagesAndBeeps)
{
    RecordingDialogs recording;
    dialogs().messageBox("Hello");
    dialogs().messageBox("Saved.", "Map editor");
    dialogs().beep();
    EXPECT_EQ(recording.messages, (std::vector<std::string>{"Hello", "Saved."}));
    EXPECT_EQ(recording.titles, (std::vector<std::string>{"Quazel", "Map editor"}));
    EXPECT_EQ(recording.beeps, 1);
}

TEST(DialogsTest, WithoutInstalledDialogsMessagesGoToStandardError)
{
    { RecordingDialogs removedAgain; }
    testing::internal::CaptureStderr();
    dialogs().messageBox("Line one\r\nline two: caf\xE9");
    dialogs().beep();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quazel: Line one\nline two: caf\xC3\xA9\n");
}

TEST(DialogsTest, InputBoxesAreAnsweredInOrderAndThenCancelled)
{
    RecordingDialogs recording;
    recording.typed = {"level1", ""};
    EXPECT_EQ(dialogs().inputBox("Open..."), "level1");
    EXPECT_EQ(dialogs().inputBox("Save as..."), "");
    EXPECT_EQ(dialogs().inputBox("Enter background filename"), "");  // Cancel
    EXPECT_EQ(recording.prompts,
              (std::vector<std::string>{"Open...", "Save as...", "Enter background filename"}));
    EXPECT_TRUE(recording.messages.empty());
}

TEST(DialogsTest, WithoutInstalledDialogsAnInputBoxIsCancelled)
{
    { RecordingDialogs removedAgain; }
    testing::internal::CaptureStderr();
    EXPECT_EQ(dialogs().inputBox("Open..."), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quazel: Open...\n");
}

}  // namespace

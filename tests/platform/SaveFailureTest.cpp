// Every save message tells its cause from the system's error, in the same words.
#include "platform/SaveFailure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(SaveFailureTest, EachSystemErrorHasItsCause)
{
    // Several errors share one cause where the user's remedy is the same: ENOSPC and EDQUOT both
    // read as a full disk. EISDIR isn't counted among the folder causes and, like EIO, is given in
    // the system's own words. Those two texts are the C library's English ones, so the cases
    // depend on its messages not being translated.
    const struct {
        const char* name;
        int error;
        const char* cause;
    } cases[] = {
        {"a full disk", ENOSPC, "The disk is full."},
        {"a full quota", EDQUOT, "The disk is full."},
        {"a read-only disk", EROFS, "The folder is read-only, or I'm not allowed to write in it."},
        {"a folder without write permission", EACCES, "The folder is read-only, or I'm not allowed to write in it."},
        {"an operation not permitted", EPERM, "The folder is read-only, or I'm not allowed to write in it."},
        {"a missing folder", ENOENT, "The folder is missing."},
        {"a file where a folder should be", ENOTDIR, "The folder is missing."},
        {"another error in the system's words", EIO, "The system says: Input/output error."},
        {"a folder where the file should be", EISDIR, "The system says: Is a directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveFailure::cause(c.error), c.cause);
    }
}

TEST(SaveFailureTest, TheCauseFollowsTheMessage)
{
    // The cause is added after two spaces, the same gap that parts the message's own sentences.
    EXPECT_EQ(SaveFailure::told("I couldn't save the map as level1!  Any old file is unchanged.", ENOSPC),
              "I couldn't save the map as level1!  Any old file is unchanged.  The disk is full.");
    // With error 0 there is no cause to tell, and the message comes back without any trailing
    // spaces.
    EXPECT_EQ(SaveFailure::told("I can't save the title and author in games\\test\\prop.qzd!", 0),
              "I can't save the title and author in games\\test\\prop.qzd!");
}

}  // namespace

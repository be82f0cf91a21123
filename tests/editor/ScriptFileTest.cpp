// The script file: read in every line-break style and tidied as the editor loads it, saved
// byte for byte and atomically, the caption and Unsaved following both.
#include "editor/CodeEditorModel.h"
#include "editor/ScriptText.h"
#include "fakes/FullDisk.h"
#include "fakes/RecordingDialogs.h"
#include "platform/TextFile.h"
#include "runtime/TempGame.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Backslash path as the model takes it; the tests reach the same file through
// gameFile("code.txt"). Each test that loads it makes its TempGame first, and checks of saved
// bytes go round the model to the file itself.
const char* const script = "games\\test\\code.txt";

// Reads raw bytes rather than calling loadScriptText, which would add missing breaks and
// re-indent, and so hide what a save really wrote. A failed read fails the test but does not stop
// it.
std::string fileBytes(const QString& path)
{
    std::string bytes;
    EXPECT_TRUE(TextFile::readAll(path, bytes));
    return bytes;
}

std::string allHighBytes()
{
    std::string bytes;
    // The counter is an int because an unsigned char could never exceed 255 and the loop would not
    // end.
    for (int c = 128; c <= 255; ++c)
        bytes += char(c);
    return bytes;
}

TEST(ScriptFileTest, LoadEndsEveryLineInCrLf)
{
    // Each row gives the file's bytes and the text expected from them. In "a\r\r\nb" the first CR
    // ends line one, CR LF ends an empty second line, and b gains a final break. The NUL row
    // passes its length, 6, since a plain literal would stop at the NUL. In the re-indent row the
    // first line keeps its two blanks, y goes four deeper than nothing and the closing brace
    // returns to two.
    const struct {
        const char* name;
        std::string file;
        std::string text;
    } cases[] = {
        {"CR LF lines stay as they are", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"lone LF", "a\nb\n", "a\r\nb\r\n"},
        {"lone CR", "a\rb\r", "a\r\nb\r\n"},
        {"mixed breaks", "a\r\nb\nc\rd\r\n", "a\r\nb\r\nc\r\nd\r\n"},
        {"empty lines kept", "a\r\n\r\n\nb\r\n", "a\r\n\r\n\r\nb\r\n"},
        {"CR before CR LF is a break of its own", "a\r\r\nb", "a\r\n\r\nb\r\n"},
        {"three lines without a final break", "a\r\nb\r\nc", "a\r\nb\r\nc\r\n"},
        {"bytes 128 to 255 kept", allHighBytes() + "\n", allHighBytes() + "\r\n"},
        {"tabs become blanks, NUL goes", std::string("a\tb\0c\n", 6), "a bc\r\n"},
        {"lines after the first re-indented", "  x{\ny\n}\n", "  x{\r\n    y\r\n  }\r\n"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempGame game;
        game.writeFile(game.gameFile("code.txt"), c.file);
        // Starting from "old" shows that the load replaces the string instead of appending, and
        // that an empty file really empties it.
        std::string text = "old";
        ASSERT_TRUE(loadScriptText(game.gameFile("code.txt"), text));
        EXPECT_EQ(text, c.text);
        // The same file loaded through the model must give the same text, so the tidying cannot
        // differ between the two ways in.
        CodeEditorModel model;
        ASSERT_TRUE(model.LoadFile(script));
        EXPECT_EQ(model.text(), c.text);
    }
}

TEST(ScriptFileTest, LoadAndSaveRoundTripTheBytes)
{
    TempGame game;
    const std::string bytes = "a\r\n" + allHighBytes() + "\r\nb";
    game.writeFile(game.gameFile("code.txt"), bytes);
    CodeEditorModel model;
    ASSERT_TRUE(model.LoadFile(script));
    ASSERT_TRUE(model.saveFile());
    // The load adds the missing break after b, so the saved file is two bytes longer than the
    // original.
    EXPECT_EQ(fileBytes(game.gameFile("code.txt")), bytes + "\r\n");
    // The second round starts from a file already tidied and must add nothing more.
    ASSERT_TRUE(model.LoadFile(script));
    ASSERT_TRUE(model.saveFile());
    EXPECT_EQ(fileBytes(game.gameFile("code.txt")), bytes + "\r\n");
}

TEST(ScriptFileTest, SaveWritesTheTextExactly)
{
    // Saving does not tidy as loading does: a missing final break stays missing, and the empty
    // text must leave a file of no bytes, with nothing of "old" remaining.
    const std::string texts[] = {"", "no break at the end", "a\r\n\r\n", "caf\xE9\r\n"};
    for (const std::string& text : texts) {
        TempGame game;
        game.writeFile(game.gameFile("code.txt"), "old\r\n");
        CodeEditorModel model;
        ASSERT_TRUE(model.LoadFile(script));
        model.textEdited(text, 0);
        ASSERT_TRUE(model.saveFile());
        EXPECT_EQ(fileBytes(game.gameFile("code.txt")), text);
    }
}

TEST(ScriptFileTest, CaptionAndUnsavedFollowLoadEditAndSave)
{
    TempGame game;
    game.writeFile(game.gameFile("code.txt"), "abc\r\n");
    CodeEditorModel model;
    EXPECT_EQ(model.caption(), "Code Editor");
    ASSERT_TRUE(model.LoadFile(script));
    EXPECT_EQ(model.caption(), "code.txt");
    EXPECT_FALSE(model.Unsaved);
    EXPECT_EQ(model.cursorPosText(), "L:1, C:1");

    // The snapshot differs from the ring's empty first slot, so it is stored, and storing it marks
    // the text unsaved although no character changed.
    model.SaveUndoState();  // an arrow key after the load
    EXPECT_EQ(model.caption(), "code.txt*");
    EXPECT_TRUE(model.Unsaved);

    model.textEdited("abcd\r\n", 4);
    ASSERT_TRUE(model.saveFile());
    EXPECT_EQ(model.caption(), "code.txt");
    EXPECT_FALSE(model.Unsaved);

    // Undo returns to the text first loaded, but the file now holds "abcd", so the text must count
    // as unsaved again.
    model.UndoEdit();
    EXPECT_EQ(model.text(), "abc\r\n");
    EXPECT_EQ(model.caption(), "code.txt*");
    EXPECT_TRUE(model.Unsaved);
}

// The snapshot before these equals the text, so only the change itself can mark it.
TEST(ScriptFileTest, AutoIndentButtonAndDeleteMarkTheTextUnsaved)
{
    TempGame game;
    game.writeFile(game.gameFile("code.txt"), "a{\r\n");
    using Command = void (CodeEditorModel::*)();
    for (Command command : {&CodeEditorModel::DeleteMnu_Click, &CodeEditorModel::AutoIndentButton_Click}) {
        CodeEditorModel model;
        ASSERT_TRUE(model.LoadFile(script));
        // Setting the text here gives both commands the same start, since the first round's save
        // has changed the file the second one loads. The b is left unindented so that the indent
        // button has something to change.
        model.textEdited("a{\r\nb\r\n", 0);
        model.SaveUndoState();
        // Must follow the snapshot: the save clears the mark left by the edit and the snapshot,
        // leaving only the command to set it again.
        ASSERT_TRUE(model.saveFile());
        (model.*command)();
        EXPECT_NE(model.text(), "a{\r\nb\r\n");
        EXPECT_TRUE(model.Unsaved);
        EXPECT_EQ(model.caption(), "code.txt*");
    }
}

TEST(ScriptFileTest, AFailedLoadKeepsTheTextAndRemembersThePath)
{
    TempGame game;
    CodeEditorModel model;
    model.textEdited("typed before", 0);
    // No code.txt was written, so the load fails. The caption has no file name yet, only the star
    // of the typed text.
    EXPECT_FALSE(model.LoadFile(script));
    EXPECT_EQ(model.text(), "typed before");
    EXPECT_EQ(model.caption(), "*");

    model.textEdited("set counter$a 1\r\n", 0);
    // The failed load still supplied the path, so this save creates the file, and the caption then
    // gains its name.
    ASSERT_TRUE(model.saveFile());
    EXPECT_EQ(fileBytes(game.gameFile("code.txt")), "set counter$a 1\r\n");
    EXPECT_EQ(model.caption(), "code.txt");
}

TEST(ScriptFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    enum Blocker { LongName, FullDiskUnder, FolderGone };
    const struct {
        const char* name;
        Blocker blocker;
        std::string cause;
    } cases[] = {
        // A name this long leaves no room for the save file's temporary name, even for root.
        {"a name too long for a temporary file", LongName, "The system says: File name too long."},
        {"a full disk", FullDiskUnder, "The disk is full."},
        {"the game's folder removed since the load", FolderGone, "The folder is missing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempGame game;
        // 250 characters still fit the usual limit of 255 bytes for a file name, so the file can
        // be written and loaded; just the longer temporary name fails.
        const std::string name = c.blocker == LongName ? std::string(250, 'a') : "code.txt";
        game.writeFile(game.gameFile(QString::fromStdString(name)), "old\r\n");
        CodeEditorModel model;
        ASSERT_TRUE(model.LoadFile("games\\test\\" + name));
        model.textEdited("new\r\n", 0);
        RecordingDialogs dialogs;
        // Held in an optional so that the disk fills after the file is written and loaded, and is
        // released before the file is read back.
        std::optional<FullDisk> full;
        if (c.blocker == FullDiskUnder)
            full.emplace();
        if (c.blocker == FolderGone) {
            ASSERT_TRUE(QDir(game.gameFile("")).removeRecursively());
        }
        EXPECT_FALSE(model.saveFile());
        full.reset();
        // With the folder gone there is no old file left to compare.
        if (c.blocker != FolderGone) {
            EXPECT_EQ(fileBytes(game.gameFile(QString::fromStdString(name))), "old\r\n");
        }
        EXPECT_TRUE(model.Unsaved);
        EXPECT_EQ(model.caption(), name + "*");
        // Comparing the whole list also proves that one failed save shows exactly one message.
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{"I couldn't save the script to games\\test\\" + name
                                                             + "!  The file on disk is unchanged.  " + c.cause});
    }
}

TEST(ScriptFileTest, SavingBeforeAnyLoadSaysSo)
{
    RecordingDialogs dialogs;
    CodeEditorModel model;
    model.textEdited("x", 0);
    // Unlike after a failed load, no path is known here, so the save has nowhere to write and the
    // text stays unsaved.
    EXPECT_FALSE(model.saveFile());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"I can't save this script: no script file has been opened yet!"});
    EXPECT_TRUE(model.Unsaved);
}

TEST(ScriptFileTest, TheCurrentGamesScript)
{
    // Not used by name: currentGameScript() takes no argument, so the game must be set up before
    // the call.
    TempGame game;
    EXPECT_EQ(currentGameScript(), "games\\test\\code.txt");
}

}  // namespace

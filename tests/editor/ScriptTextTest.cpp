// Script files turned into editor text: every line break style read, CR LF written back,
// Windows-1252 bytes untouched.
#include "editor/ScriptText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Opened without the Text flag so that no platform changes the line breaks under test. The QFile
// closes on return, so the bytes are on disk before the caller reads them, and dir must outlive
// the returned path.
QString writeFile(const QTemporaryDir& dir, const std::string& bytes)
{
    const QString path = dir.filePath("code.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

TEST(ScriptTextTest, EveryLineEndsInCrLf)
{
    // The row of high bytes includes 0x81, which Windows-1252 leaves unassigned; it must pass
    // through like the others.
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
        {"final line without break", "a\r\nb", "a\r\nb\r\n"},
        {"bytes above 127 kept", "caf\xe9 \x80\x81\xff\n", "caf\xe9 \x80\x81\xff\r\n"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // A text that is not empty shows that loading replaces it, even with nothing for the empty
        // file.
        std::string text = "old";
        ASSERT_TRUE(loadScriptText(writeFile(dir, c.file), text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(ScriptTextTest, MissingFileLeavesTextUntouched)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string text = "old";
    // The new folder is empty, so the file is surely missing; false must come with the caller's
    // text kept.
    EXPECT_FALSE(loadScriptText(dir.filePath("code.txt"), text));
    EXPECT_EQ(text, "old");
}

}  // namespace

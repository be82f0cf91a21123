// The template folder the installation ships: a new game's script must play, its files keep
// CR LF, and every picture must load, or the first thing a new user sees is broken.
#include "editor/ScriptText.h"
#include "fakes/ScriptRun.h"
#include "platform/Picture.h"
#include "platform/GamePath.h"
#include "platform/TextFile.h"
#include "shell/IconPool.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Checks the shipped template files themselves, read from the source tree next to the test games.
// Small helpers turn a name within the folder into bytes or an image and report a file that does
// not load, so each test can go straight to its content. The script is run through the
// interpreter, the text files are checked byte by byte, and the pictures are judged by single
// pixels. The last test looks at the icon pool through the program's own IconPool, with the
// program directory moved to the template.
const QString templateFolder = QUAZEL_TEST_GAMES "/../../template/qzd";

QString templateFile(const QString& name)
{
    return templateFolder + "/" + name;
}

// Uses EXPECT because gtest's ASSERT macros work only in functions that return nothing; after a
// failed read the test is marked failed but goes on with whatever bytes holds.
std::string fileBytes(const QString& name)
{
    std::string bytes;
    EXPECT_TRUE(TextFile::readAll(templateFile(name), bytes)) << name.toStdString();
    return bytes;
}

QImage picture(const QString& name)
{
    QImage image;
    EXPECT_TRUE(Picture::load(templateFile(name), image)) << name.toStdString();
    return image;
}

// Pairs are checked from both sides, and the text must also end in one: \"a\\r\\nb\" passes the
// loop but fails at the end, because its last line is not closed. An empty text gives false.
bool endsEveryLineInCrLf(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool lineFeedAlone = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
        const bool carriageReturnAlone =
            bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
        if (lineFeedAlone || carriageReturnAlone)
            return false;
    }
    // The size is tested first because size() - 2 would wrap round to a huge number for a shorter
    // text.
    return bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
}

TEST(TemplateTest, TheStarterScriptPlays)
{
    std::string code;
    ASSERT_TRUE(loadScriptText(templateFile("code.txt"), code));
    ScriptRun run;
    QZInterpreter::RunProgram(code, 1);
    run.steps(3);
    EXPECT_TRUE(run.dialogs.messages.empty());
    EXPECT_TRUE(run.context().InterpreterRunning());
    EXPECT_EQ(run.context().getState(), "begin");
    EXPECT_EQ(run.context().getSubState(), "loop");
}

TEST(TemplateTest, TextFilesEndTheirLinesInCrLf)
{
    for (const QString name : {"code.txt", "prop.qzd"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(endsEveryLineInCrLf(fileBytes(name)));
    }
    const std::string prop = fileBytes("prop.qzd");
    // Together with the check above, two line feeds mean exactly two complete lines.
    EXPECT_EQ(std::count(prop.begin(), prop.end(), '\n'), 2);
}

TEST(TemplateTest, TheIconIsAWhiteBoxWithARedX)
{
    const QImage icon = picture("icon.bmp");
    ASSERT_FALSE(icon.isNull());
    // The points are fractions of the size, so the icon may be redrawn larger. At 40 by 40 the
    // second point is (20, 8), while the diagonals pass that height near x = 8 and x = 32.
    const int w = icon.width(), h = icon.height();
    EXPECT_EQ(QColor(icon.pixel(w / 2, h / 2)), QColor(224, 0, 0));  // where the strokes cross
    EXPECT_EQ(QColor(icon.pixel(w / 2, h / 5)), QColor(Qt::white));  // between the arms
    EXPECT_EQ(QColor(icon.pixel(w / 5, h / 2)), QColor(Qt::white));
}

TEST(TemplateTest, TheLauncherBackgroundsFillTheWindowAndAreDarkUnderTheLabel)
{
    const QRect label(8, 168, 177, 17);  // the yellow "Click on a game!"
    for (const QString name : {"quazel1.jpg", "quazel2.jpg"}) {
        SCOPED_TRACE(name.toStdString());
        const QImage background = picture(name);
        EXPECT_GE(background.width(), 600);
        EXPECT_GE(background.height(), 418);
        int brightest = 0;
        // right() and bottom() of a QRect are the last pixels inside it, here 8 + 177 - 1 = 184
        // and 168 + 17 - 1 = 184, hence the <= in both loops.
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                brightest = std::max(brightest, qGray(background.pixel(x, y)));
        EXPECT_LT(brightest, 80);
    }
}

// A four-letter extension would break the copy: \"x.jpeg\" would end up as \"iconjpeg\".
TEST(TemplateTest, EveryPoolPictureLoadsAndIsNamedForItsCopy)
{
    const QStringList pool = QDir(templateFile("icons")).entryList(QDir::Files);
    EXPECT_FALSE(pool.isEmpty());
    for (const QString& name : pool) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(picture("icons/" + name).isNull());
        // the chosen picture is copied as "icon" plus the name's last four characters
        EXPECT_TRUE(name.endsWith(".bmp") || name.endsWith(".gif") || name.endsWith(".jpg"));
    }
}

TEST(TemplateTest, ThePoolOffersEveryPictureInEachFormatSoTheScrollBarHasWork)
{
    // IconPool::list() takes no folder, so the program directory is set to the parent of qzd; the
    // scope object has to live until the list has been read.
    GamePath::ProgramDirectoryScope installed(templateFolder + "/..");
    const std::vector<std::string> offered = IconPool::list();
    const QStringList files = QDir(templateFile("icons")).entryList(QDir::Files);
    EXPECT_EQ(offered.size(), std::size_t(files.size())) << "every file of the pool is a picture";
    EXPECT_GE(offered.size(), 8u) << "more than the four slots show";
    for (const char* extension : {".bmp", ".gif", ".jpg"}) {
        EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                                [extension](const std::string& name) { return name.ends_with(extension); }))
            << extension;
    }
}

}  // namespace

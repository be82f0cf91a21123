// The properties window on a temporary program directory, opened from the workbench:
// opening writes nothing, every change of a box rewrites "prop.qzd" with both lines and
// retitles the workbench, the icon chooser pages the pool and a click changes the icon,
// which the launcher finds the next time it lists the games.
#include "shell/Properties.h"

#include "fakes/EncodedPicture.h"
#include "fakes/FullDisk.h"
#include "fakes/OpenWorkbench.h"
#include "fakes/ShownPicture.h"
#include "shell/GameLibrary.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The file's names differ from the "A Title" and "An Author" that the boxes show, and it has a
// third line. So a test can tell the untouched file from one the window has rewritten.
const std::string oldProperties = "Old Author\r\nOld Title\r\nthird line\r\n";
const QRgb red = qRgb(255, 0, 0);
const QRgb blue = qRgb(0, 0, 255);

// The workbench of game "test" with its icon, a red "icon.bmp", and a pool.
class PropertiesWindow : public OpenWorkbench {
public:
    // The default pool holds one picture, so slot 0 shows blue and the other three slots are
    // empty. The files are in place before open() is called, because the window lists the pool
    // when it loads.
    explicit PropertiesWindow(const std::vector<std::pair<QString, QRgb>>& pool = {{"blue.bmp", blue}})
    {
        QDir(path("")).mkpath("qzd/icons");
        writeFile("games/test/prop.qzd", oldProperties);
        writeFile("games/test/icon.bmp", encodedPicture(filledPicture(8, 8, red), "BMP").toStdString());
        for (const auto& [name, colour] : pool)
            writeFile("qzd/icons/" + name, encodedPicture(filledPicture(8, 8, colour), "BMP").toStdString());
    }

    // Goes through the workbench's button as a user would. While the window is loaded this returns
    // the same one. After an unload it returns a newly loaded one, so a reference from before must
    // not be used again.
    static Properties& open()
    {
        window().PropWindowButton->click();
        return Forms::get<Properties>();
    }

    // Every file below the program directory with its bytes and time: what a write changes.
    std::map<QString, std::pair<std::string, QDateTime>> files() const
    {
        // Comparing two of these maps shows a file added, removed or changed. The time also
        // betrays a file that was written again with the same bytes.
        std::map<QString, std::pair<std::string, QDateTime>> found;
        QDirIterator it(path(""), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            found[file] = {fileBytes(QDir(path("")).relativeFilePath(file)), QFileInfo(file).lastModified()};
        }
        return found;
    }
};

TEST(PropertiesTest, OpeningFillsTheBoxesAndWritesNothing)
{
    PropertiesWindow bench;
    // Taken after the fixture has written its files and before the press, so that any difference
    // comes from opening the window.
    const auto before = bench.files();
    Properties& w = bench.open();
    // Runs what the opening has posted, so that a write put off to the event loop would still show
    // in the second listing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Game Properties");
    // The texts come from the current game in memory. The file on disk says "Old Title" at this
    // point.
    EXPECT_EQ(w.title->text(), "A Title");
    EXPECT_EQ(w.Author->text(), "An Author");
    EXPECT_TRUE(w.title->isEnabled());
    EXPECT_EQ(shownColour(w.ShowIcon), red);
    EXPECT_EQ(bench.files(), before);
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(PropertiesTest, EachChangeRewritesBothLinesAndRetitlesTheWorkbench)
{
    PropertiesWindow bench;
    Properties& w = bench.open();
    // One key is one change and one save; there is no button to confirm it. The letter lands at
    // the end because the caret stands there after opening.
    QTest::keyClick(w.title, Qt::Key_X);
    // The author line is written from its own box although only the title changed, and the old
    // third line is gone.
    EXPECT_EQ(bench.fileBytes("games/test/prop.qzd"), "An Author\r\nA Titlex\r\n");
    EXPECT_EQ(bench.window().windowTitle(), "A Titlex");
    QTest::keyClick(w.Author, Qt::Key_Y);
    EXPECT_EQ(bench.fileBytes("games/test/prop.qzd"), "An Authory\r\nA Titlex\r\n");
    w.title->clear();
    // An empty title keeps its line break, so the file still has two lines and the author stays on
    // the first.
    EXPECT_EQ(bench.fileBytes("games/test/prop.qzd"), "An Authory\r\n\r\n");
    EXPECT_EQ(bench.window().windowTitle(), "");
    EXPECT_EQ(QZ::CurrentGame.gameTitle, "");
    EXPECT_EQ(QZ::CurrentGame.authorName, "An Authory");
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(PropertiesTest, TheBoxesHoldAndSaveTheWholeTextHoweverLong)
{
    PropertiesWindow bench;
    Properties& w = bench.open();
    // Longer than the 32767 characters that a QLineEdit holds by default, so the text would be cut
    // if the box kept that limit.
    const QString pasted(40000, 'a');
    w.title->setText(pasted);
    QTest::keyClick(w.title, Qt::Key_B);
    EXPECT_EQ(w.title->text(), pasted + "b");
    EXPECT_EQ(bench.fileBytes("games/test/prop.qzd"),
              "An Author\r\n" + std::string(40000, 'a') + "b\r\n");
    // The text has 40001 characters and the caption shows the first 255, so the typed "b" is not
    // in it.
    EXPECT_EQ(bench.window().windowTitle(), QString(255, 'a')) << "only the caption is cut";
}

TEST(PropertiesTest, AFailingSaveIsToldOncePerOpeningAndTheTextStays)
{
    PropertiesWindow bench;
    Properties& w = bench.open();
    // Declared after the opening and alive until the test ends, so the saves of both openings
    // fail.
    FullDisk full;
    // Three keys make three failing saves, yet the list below holds one message.
    QTest::keyClicks(w.title, "abc");
    EXPECT_EQ(w.title->text(), "A Titleabc");
    EXPECT_EQ(bench.window().windowTitle(), "A Titleabc");
    EXPECT_EQ(bench.dialogs.messages,
              std::vector<std::string>{"I can't save the title and author in games\\test\\prop.qzd!  "
                                       "The disk is full."});
    EXPECT_EQ(bench.fileBytes("games/test/prop.qzd"), oldProperties) << "the old file, untouched";
    // This button unloads the window, so the next open() loads a new one, which has not told of a
    // failure yet.
    w.Command1->click();
    QTest::keyClick(bench.open().Author, Qt::Key_D);
    EXPECT_EQ(bench.dialogs.messages.size(), 2u) << "told again at the next opening";
}

// How a text reaches a box: a key press, an input method or a program's insert, a paste.
enum class Entry { Key, Insert, Paste };

// What a box shows is what prop.qzd holds, the caption shows and the next opening shows:
// characters Windows-1252 lacks are refused with a beep, line breaks are taken out.
TEST(PropertiesTest, TheBoxTheFileAndTheCaptionAgree)
{
    // Each row starts from "A Title" and "An Author" with the caret at the end, so what is
    // accepted is appended.
    const struct {
        const char* name;
        bool author;  // the author box, else the title box
        Entry entry;
        QString text;
        QString shown;      // the box's whole text after it
        // Bytes in Windows-1252: the euro sign is 0x80 and the accented e is 0xE9. The literal is
        // split after \x80 because the hex escape would otherwise take the following 5 as one more
        // digit.
        std::string saved;  // prop.qzd after it
        // Counted per entry and not per character: the mixed text loses three characters and beeps
        // once. Taking out line breaks does not beep.
        int beeps;
    } cases[] = {
        {"a Greek letter typed", false, Entry::Key, QString::fromUtf8("Ω"), "A Title",
         "An Author\r\nA Title\r\n", 1},
        {"a Han character typed", false, Entry::Key, QString::fromUtf8("漢"), "A Title",
         "An Author\r\nA Title\r\n", 1},
        {"an emoji typed", true, Entry::Key, QString::fromUtf8("😀"), "An Author",
         "An Author\r\nA Title\r\n", 1},
        {"a mixed text inserted", false, Entry::Insert, QString::fromUtf8(" aΩ漢😀b"), "A Title ab",
         "An Author\r\nA Title ab\r\n", 1},
        {"Windows-1252 kept", false, Entry::Insert, QString::fromUtf8(" €5 café"),
         QString::fromUtf8("A Title €5 café"), "An Author\r\nA Title \x80" "5 caf\xe9\r\n", 0},
        {"line breaks pasted", false, Entry::Paste, " one\r\ntwo\nthree\r", "A Title onetwothree",
         "An Author\r\nA Title onetwothree\r\n", 0},
        {"pasted into the author box", true, Entry::Paste, QString::fromUtf8("\nΩ!"), "An Author!",
         "An Author!\r\nA Title\r\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each row, so the texts, the beeps and the messages of one row do not
        // reach the next.
        PropertiesWindow bench;
        Properties& w = bench.open();
        QLineEdit* box = c.author ? w.Author : w.title;
        box->setFocus();
        // Moves the caret to the end and drops any selection, so that the entry appends and
        // replaces nothing.
        box->end(false);
        if (c.entry == Entry::Key) {
            // The event carries its text and no key code, since these characters have no key of
            // their own. The emoji is two UTF-16 units and arrives whole in one event.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c.text);
            QApplication::sendEvent(box, &press);
        } else if (c.entry == Entry::Insert) {
            box->insert(c.text);
        } else {
            QApplication::clipboard()->setText(c.text);
            box->paste();
        }
        EXPECT_EQ(box->text(), c.shown);
        // Both sides count UTF-16 units. " aΩ漢😀b" leaves " ab", so the caret goes from 7 to 10 and
        // takes no step for what was refused.
        EXPECT_EQ(box->cursorPosition(), c.shown.size()) << "the caret after what was taken";
        EXPECT_EQ(bench.dialogs.beeps, c.beeps);
        // Where a key is refused the file still holds the two box texts and not oldProperties, so
        // it has been rewritten in those rows too.
        EXPECT_EQ(bench.fileBytes("games/test/prop.qzd"), c.saved);
        EXPECT_EQ(bench.window().windowTitle(), w.title->text());
        EXPECT_TRUE(bench.dialogs.messages.empty());

        w.Command1->click();
        // Deletes the closed window, so the texts below come from a new one. From here on w and
        // box point to nothing.
        deleteUnloadedWindows();
        Properties& again = bench.open();
        EXPECT_EQ((c.author ? again.Author : again.title)->text(), c.shown);
    }
}

TEST(PropertiesTest, TheIconSlotsFollowTheScrollBar)
{
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200),
                            qRgb(200, 200, 0), qRgb(0, 200, 200), qRgb(200, 0, 200)};
    // Named so that the order ignoring case differs from the order by bytes.
    const QString names[] = {"a.bmp", "B.bmp", "c.bmp", "D.bmp", "e.bmp", "F.bmp"};
    std::vector<std::pair<QString, QRgb>> pool;
    // Written from last to first, so the expected order cannot come from the order in which the
    // files were made.
    for (int i = 5; i >= 0; --i)
        pool.push_back({names[i], colours[i]});
    PropertiesWindow bench(pool);
    Properties& w = bench.open();
    EXPECT_EQ(w.IconScroll->minimum(), 0);
    // The last position is the number of pictures less one, so six pictures give 5 and the last
    // one can still reach the first slot.
    EXPECT_EQ(w.IconScroll->maximum(), 5);
    // One row for each scroll position and one entry for each slot. A slot shows picture position
    // + slot, and -1 marks it empty: position 3 with slot 3 would be picture 6, past the last
    // index 5.
    const int firstShown[][4] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5},
                                 {3, 4, 5, -1}, {4, 5, -1, -1}, {5, -1, -1, -1}};
    for (int position = 0; position <= 5; ++position) {
        w.IconScroll->setValue(position);
        for (int slot = 0; slot < 4; ++slot) {
            const int picture = firstShown[position][slot];
            SCOPED_TRACE("position " + std::to_string(position) + ", slot " + std::to_string(slot));
            EXPECT_EQ(w.IconSelectorTag[slot], picture < 0 ? "" : names[picture].toStdString());
            // An empty slot reads as 0. No pool colour can be mistaken for it, because qRgb sets
            // the alpha to 255.
            EXPECT_EQ(shownColour(w.IconSelector[slot]), picture < 0 ? 0 : colours[picture]);
        }
    }
}

TEST(PropertiesTest, AnEmptyPoolShowsNothingAndClicksDoNothing)
{
    // The empty list has to be passed explicitly, since leaving out the argument gives the pool
    // with the blue picture.
    PropertiesWindow bench(std::vector<std::pair<QString, QRgb>>{});
    Properties& w = bench.open();
    // The maximum stays at 0 and does not become -1, which one less than the number of pictures
    // would give.
    EXPECT_EQ(w.IconScroll->maximum(), 0);
    for (QLabel* slot : w.IconSelector) {
        EXPECT_TRUE(slot->pixmap().isNull());
        QTest::mouseClick(slot, Qt::LeftButton);
    }
    EXPECT_EQ(QFileInfo(gameIcon(QZ::CurrentGame)).fileName(), "icon.bmp");
    EXPECT_EQ(shownColour(w.ShowIcon), red);
}

TEST(PropertiesTest, AClickMakesThePoolPictureTheIconTheLauncherFinds)
{
    PropertiesWindow bench({{"blue.bmp", blue}});
    bench.writeFile("qzd/icons/red.gif", redDotGif.toStdString());
    // Replaces the fixture's red icon with a green one, so that red in ShowIcon can come only from
    // the picture clicked below.
    bench.writeFile("games/test/icon.bmp", encodedPicture(filledPicture(8, 8, qRgb(0, 255, 0)), "BMP").toStdString());
    Properties& w = bench.open();
    // Saves a new title before the icon changes; the listing at the end shows that the click left
    // it in place.
    QTest::keyClick(w.title, Qt::Key_X);
    // Two pictures fill slots 0 and 1, so slot 3 has nothing to copy and the old icon must survive
    // the click.
    QTest::mouseClick(w.IconSelector[3], Qt::LeftButton);  // an empty slot
    EXPECT_TRUE(QFileInfo::exists(bench.path("games/test/icon.bmp")));
    // Stops the test if the order is another one, since the click below relies on slot 1 holding
    // the GIF.
    ASSERT_EQ(w.IconSelectorTag[1], "red.gif");
    QTest::mouseClick(w.IconSelector[1], Qt::LeftButton);
    EXPECT_EQ(shownColour(w.ShowIcon), red);
    // The new icon keeps the pool picture's extension, so it does not overwrite icon.bmp. The old
    // file has to be removed, or the game would have two icons.
    EXPECT_FALSE(QFileInfo::exists(bench.path("games/test/icon.bmp")));
    EXPECT_TRUE(bench.dialogs.messages.empty());

    GameList games;
    std::int32_t count = 0;
    // Lists the games from disk as the launcher does, which proves that the title and the icon
    // were saved and not just shown. The list counts from 1.
    QZ::ListGames(games, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(games(1).gameTitle, "A Titlex");
    EXPECT_EQ(games(1).authorName, "An Author");
    EXPECT_EQ(QFileInfo(gameIcon(games(1))).fileName(), "icon.gif");
}

TEST(PropertiesTest, AFailedCopySaysSoAndKeepsTheShownIcon)
{
    PropertiesWindow bench;
    Properties& w = bench.open();
    QFile::remove(bench.path("qzd/icons/blue.bmp"));  // gone since the window listed it
    QTest::mouseClick(w.IconSelector[0], Qt::LeftButton);
    EXPECT_EQ(bench.dialogs.messages.size(), 1u);
    // The fixture's red icon and not the blue of the lost picture: the display changes after a
    // copy that worked.
    EXPECT_EQ(shownColour(w.ShowIcon), red);
}

TEST(PropertiesTest, OneModelessWindowReadAfreshAtEachLoad)
{
    PropertiesWindow bench;
    Properties& first = bench.open();
    EXPECT_EQ(&bench.open(), &first) << "a second press shows the same window";
    EXPECT_FALSE(first.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(bench.window().isEnabled());
    first.Command1->click();
    EXPECT_FALSE(Forms::isLoaded<Properties>());
    // Deletes the window that was unloaded, so first must not be used below this line.
    deleteUnloadedWindows();

    // Both the title in memory and the pool on disk change while no window is loaded, so the next
    // one must read them again to pass.
    QZ::CurrentGame.gameTitle = "Renamed";
    bench.writeFile("qzd/icons/another.bmp", encodedPicture(filledPicture(8, 8, red), "BMP").toStdString());
    Properties& second = bench.open();
    EXPECT_EQ(second.title->text(), "Renamed");
    // Two pictures now, so the last position is 1. "another.bmp" sorts before "blue.bmp" and takes
    // slot 0.
    EXPECT_EQ(second.IconScroll->maximum(), 1);
    EXPECT_EQ(second.IconSelectorTag[0], "another.bmp");
    second.close();
    EXPECT_FALSE(Forms::isLoaded<Properties>()) << "its close box unloads it";
}

}  // namespace

// The launcher on a program directory of its own: tiles on the tray page by page, the game
// a press chooses, the action panel, new games, the map editor and Work.
#include "shell/QuazelMain.h"

#include "fakes/Readme.h"
#include "fakes/RecordingDialogs.h"
#include "mapeditor/MapEditor.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "runtime/QZ.h"
#include "shell/GameEditor.h"
#include "shell/LauncherLayout.h"
#include "shell/Tracker.h"
#include "shell/WindowSeams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Its blue is 90 and that of the icon colours is 100, so an empty column cannot pass for a tile.
const QColor backgroundColour(20, 30, 90);

// Game k's icon is a solid colour of its own, so a tile shows whose it is.
QColor iconColour(int k)
{
    // Valid for k from 0 to 8: game 7 gives (210, 40, 100), while 9 would push red to 270, out of
    // range. Keep the number of games within that if the colours are compared.
    return QColor(30 * k, 250 - 30 * k, 100);
}

QString folderOf(int k)
{
    // Padded to two digits, so the folders sort by name in the order of their numbers: game 7 is
    // "g07".
    return QString("g%1").arg(k, 2, 10, QChar('0'));
}

class QuazelMainTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // This and previousGame are read before the constructor body changes both, and the destructor
    // puts them back.
    QString previousDirectory = GamePath::programDirectory();
    GameInfo previousGame = QZ::CurrentGame;
    RecordingDialogs dialogs;
    WindowSeams windows;

    QuazelMainTest()
    {
        Forms::unload<QuazelMain>();  // a launcher left by another test lists another folder
        GamePath::setProgramDirectory(dir.path());
        QDir(dir.path()).mkpath("games");
        QDir(dir.path()).mkpath("qzd");
        QImage background(600, 420, QImage::Format_RGB32);
        background.fill(backgroundColour);
        // The launcher tells pictures by their content, so a BMP may stand for the JPEGs.
        for (const char* name : {"qzd/quazel1.jpg", "qzd/quazel2.jpg"})
            background.save(path(name), "BMP");
        // A game that no folder stands for. If a press chooses nothing, the folder name is still
        // "none\".
        QZ::CurrentGame = GameInfo{"nobody", "none chosen", "none\\"};
    }
    ~QuazelMainTest() override
    {
        // The windows go first, while the temporary folder, the dialogs and the seams they may use
        // are still there. The shared state is restored after they have been deleted.
        Forms::unload<QuazelMain>();
        Forms::unload<MapEditor>();
        Forms::unload<GameEditor>();
        Forms::unload<Tracker>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GamePath::setProgramDirectory(previousDirectory);
        QZ::CurrentGame = previousGame;
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }

    void writeFile(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(path(relative));
        // A failed open ends this helper and not the test. On success the file is closed on
        // return, so the bytes are on disk before a launcher reads them.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void addGames(int count) const
    {
        for (int k = 1; k <= count; ++k) {
            const QString folder = "games/" + folderOf(k);
            QDir(dir.path()).mkpath(folder);
            // The author comes on the first line and the title on the second. One arg() fills both
            // places: game 2 gets "Author 2" and "Title 2".
            writeFile(folder + "/prop.qzd", QString("Author %1\r\nTitle %1\r\n").arg(k).toLatin1());
            QImage icon(32, 32, QImage::Format_RGB32);
            icon.fill(iconColour(k));
            icon.save(path(folder + "/icon.bmp"), "BMP");
        }
    }

    void writeTemplate() const
    {
        // The files a new game is made from. The icon is two bytes and no readable picture, which
        // is enough for a test that does not look at the new tile.
        writeFile("qzd/code.txt", "program{\r\n}program\r\n");
        writeFile("qzd/icon.bmp", "BM");
        writeFile("qzd/prop.qzd", "Quazel\r\nMy New Game\r\n");
    }

    static QuazelMain& launcher()
    {
        // Loads the launcher if none is loaded, and it lists the games at that moment. So write
        // the games before the first call, and unload the launcher before listing a changed
        // folder.
        QuazelMain& window = Forms::get<QuazelMain>();
        window.show();
        return window;
    }

    // The colour in the middle of the icon of a tile at tileLeft.
    static QColor iconAt(const PictureSurface& surface, int tileLeft, int tileTop)
    {
        // The icon starts 15 pixels below the top of the tile, and 40 more to the right and down
        // is inside it. For a tile at (20, 10) the pixel read is (60, 65).
        return surface.image.pixelColor(tileLeft + 40, tileTop + 15 + 40);
    }

    static void press(QuazelMain& window, int x)
    {
        // The height is fixed because the tests choose a game by its column, which depends on x
        // alone.
        QTest::mouseClick(window.GameTray, Qt::LeftButton, {}, QPoint(x, 60));
    }

    static void moveOver(QWidget* control)
    {
        // Sent straight to the control with no button held, so the result does not depend on where
        // the real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }
};

TEST_F(QuazelMainTest, EachPageShowsItsGamesFromTheScrollPosition)
{
    // The left edges of the five tiles, 119 pixels apart. They hold for a tray 594 pixels wide,
    // which is checked below.
    const int lefts[] = {20, 139, 258, 377, 496};
    const struct {
        const char* shows;
        int count;
        int position;
        // Column c shows game position + c - 1 as long as there is one: position 3 gives 3 to 7 in
        // a list of seven, and position 7 leaves four columns empty.
        std::vector<int> games;  // per column; 0: only the background
    } cases[] = {
        {"seven games, first page", 7, 1, {1, 2, 3, 4, 5}},
        {"seven games from position 3", 7, 3, {3, 4, 5, 6, 7}},
        {"seven games from position 7", 7, 7, {7, 0, 0, 0, 0}},
        {"three games", 3, 1, {1, 2, 3, 0, 0}},
        {"no games", 0, 1, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        addGames(c.count);
        QuazelMain& window = launcher();
        EXPECT_EQ(window.GameCount, c.count);
        EXPECT_EQ(window.GameTray->width(), 594);
        window.scrollbar->setValue(c.position);
        for (int column = 0; column < 5; ++column) {
            const int game = c.games[std::size_t(column)];
            EXPECT_EQ(iconAt(*window.GameTray, lefts[column], 10),
                      game == 0 ? backgroundColour : iconColour(game))
                << "column " << column + 1;
        }
        // The next case needs a new listing and a clean folder. Without the removal, the three
        // games after the seven would still be seven.
        Forms::unload<QuazelMain>();
        QDir(path("games")).removeRecursively();
        QDir(dir.path()).mkpath("games");
    }
}

TEST_F(QuazelMainTest, APressOnAColumnWithAGameChoosesItAndOpensThePanel)
{
    // A press anywhere in a column counts, also beside its tile: x = 3 is left of the tile at 20.
    // The second column starts at 129, ten pixels before its tile at 139. At position 7 it would
    // stand for game 8, which does not exist, so nothing is chosen.
    const struct {
        const char* shows;
        int count;
        int position;
        int x;
        int chosen;  // 0: none
    } cases[] = {
        {"left of the first column", 7, 1, 3, 1},
        {"the first column's last pixel", 7, 1, 128, 1},
        {"the second column's first pixel", 7, 1, 129, 2},
        {"the fifth column at position 3", 7, 3, 590, 7},
        {"the first column at position 7", 7, 7, 30, 7},
        {"the second column at position 7", 7, 7, 129, 0},
        {"three games, fourth column", 3, 1, 400, 0},
        {"three games, fifth column", 3, 1, 590, 0},
        {"no games", 0, 1, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        addGames(c.count);
        QuazelMain& window = launcher();
        window.scrollbar->setValue(c.position);
        // Clears the choice of the case before, which would otherwise look like a choice made by
        // this press.
        QZ::CurrentGame = GameInfo{"nobody", "none chosen", "none\\"};
        press(window, c.x);
        if (c.chosen == 0) {
            EXPECT_EQ(QZ::CurrentGame.folderName, "none\\");
            EXPECT_FALSE(window.ActionWindow->isVisible());
            EXPECT_TRUE(window.GameTray->isEnabled());
        } else {
            // The folder name in the current game ends with a backslash, unlike the name on disk.
            EXPECT_EQ(QZ::CurrentGame.folderName, folderOf(c.chosen).toStdString() + "\\");
            EXPECT_EQ(QZ::CurrentGame.gameTitle, "Title " + std::to_string(c.chosen));
            EXPECT_EQ(QZ::CurrentGame.authorName, "Author " + std::to_string(c.chosen));
            EXPECT_TRUE(window.ActionWindow->isVisible());
            EXPECT_EQ(iconAt(*window.GamePicture, 20, 10), iconColour(c.chosen));
            // While the panel is open, whatever could change the choice or the list is disabled.
            // Exit and the map editor stay available.
            EXPECT_FALSE(window.GameTray->isEnabled());
            EXPECT_FALSE(window.scrollbar->isEnabled());
            EXPECT_FALSE(window.CreateButton->isEnabled());
            EXPECT_TRUE(window.ExitButton->isEnabled());
            EXPECT_TRUE(window.LaunchMapEditor->isEnabled());
        }
        Forms::unload<QuazelMain>();
        QDir(path("games")).removeRecursively();
        QDir(dir.path()).mkpath("games");
    }
}

// White title and author on the panel's white would show only their shadows.
TEST_F(QuazelMainTest, ThePanelsTileReadsAsItDoesInTheTray)
{
    addGames(2);
    QuazelMain& window = launcher();
    // The area both surfaces have, since the panel's picture and the tray need not be the same
    // size.
    const QRect tile = window.GamePicture->rect() & window.GameTray->rect();
    // Copied before the press, while the tray still shows the first tile as the user sees it. The
    // press at x = 30 then draws that same game in the panel.
    const QImage inTray = window.GameTray->image.copy(tile);
    press(window, 30);
    EXPECT_EQ(window.GamePicture->image.copy(tile), inTray);
}

// Eighteen wide letters, of a title of millions, once ran into the next tile's title.
TEST_F(QuazelMainTest, EachTilesTextsStayInTheirTile)
{
    addGames(2);
    // Held by value because the window that owns the picture is unloaded on the next line.
    const QImage shortTitles = launcher().GameTray->image;
    Forms::unload<QuazelMain>();
    const QByteArray wide(3 * 1024 * 1024, 'W');
    // Both the author and the title of game 1 become three million letters long. Game 2 keeps its
    // file, so its tile should not change by a single pixel.
    writeFile("games/" + folderOf(1) + "/prop.qzd", wide + "\r\n" + wide + "\r\n");
    QuazelMain& window = launcher();
    const QImage& wideTitles = window.GameTray->image;
    // Taken from the layout code and not from fixed numbers, so the split below follows the tiles
    // if the layout changes.
    const std::vector<int> lefts = LauncherLayout::tileLefts(window.GameTray->width(), 1, 2);
    const QRect firstTile(lefts[0], 0, lefts[1] - lefts[0], wideTitles.height());
    const QRect rest(lefts[1], 0, wideTitles.width() - lefts[1], wideTitles.height());
    // Without this check the comparison of the rest would also pass if the long title were not
    // drawn at all.
    EXPECT_NE(wideTitles.copy(firstTile), shortTitles.copy(firstTile)) << "the wide title shows";
    EXPECT_EQ(wideTitles.copy(rest), shortTitles.copy(rest));
}

TEST_F(QuazelMainTest, WhileAGameIsChosenTheTrayTakesNoPressesUntilCancel)
{
    addGames(3);
    QuazelMain& window = launcher();
    press(window, 30);
    // Lands on the second column while the tray is disabled, so game 1 stays chosen.
    press(window, 150);
    EXPECT_EQ(QZ::CurrentGame.folderName, "g01\\");
    window.Cancel->click();
    EXPECT_FALSE(window.ActionWindow->isVisible());
    // The point where the middle of the icon was. Cancel empties the panel's picture back to its
    // base colour.
    EXPECT_EQ(window.GamePicture->image.pixelColor(60, 65), window.palette().color(QPalette::Base));
    EXPECT_TRUE(window.GameTray->isEnabled());
    EXPECT_TRUE(window.scrollbar->isEnabled());
    EXPECT_TRUE(window.CreateButton->isEnabled());
    press(window, 150);
    EXPECT_EQ(QZ::CurrentGame.folderName, "g02\\");
}

TEST_F(QuazelMainTest, PlayPackAndDeleteAreNotEnabled)
{
    addGames(1);
    QuazelMain& window = launcher();
    press(window, 30);
    for (QPushButton* button : {window.PlayGame, window.Pack, window.delete_})
        button->click();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>(3, "This feature is not enabled yet-- sorry!"));
    EXPECT_EQ(dialogs.titles, std::vector<std::string>(3, "Quazel"));
    EXPECT_TRUE(window.ActionWindow->isVisible());
    // Delete has answered with the message and removed nothing.
    EXPECT_EQ(window.GameCount, 1);
}

// The README names the panel's buttons that are not enabled yet, and quotes their answer.
TEST_F(QuazelMainTest, TheReadmeQuotesTheButtonsThatAreNotEnabledAndTheirAnswer)
{
    addGames(1);
    QuazelMain& window = launcher();
    press(window, 30);
    const QString limits = readmeLimits();
    for (QPushButton* button : {window.PlayGame, window.Pack, window.delete_}) {
        SCOPED_TRACE(button->text().toStdString());
        // Emptied for each button, so that the message found below is the answer to this press.
        dialogs.messages.clear();
        button->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // The README is compared with the label and the answer of the running program, so changing
        // either of them means changing the README as well.
        EXPECT_TRUE(limits.contains(readmeQuote(button->text())));
        EXPECT_TRUE(limits.contains(readmeQuote(QString::fromStdString(dialogs.messages.front()))));
    }
}

TEST_F(QuazelMainTest, EnterPressesPlayUnlessAButtonHasTheFocusAndEscCancels)
{
    addGames(1);
    QuazelMain& window = launcher();
    press(window, 30);
    // Puts the focus on the window itself, so no button takes the Return and it falls to Play.
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"This feature is not enabled yet-- sorry!"});
    // With the focus on Cancel the same key presses Cancel: the panel closes and no second message
    // appears.
    window.Cancel->setFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.ActionWindow->isVisible());
    press(window, 30);
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.ActionWindow->isVisible());
    // Still the message of the first Return, so neither Cancel nor Esc has pressed Play.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(QuazelMainTest, ButtonsWriteTheirHintsAndThePanelOrTileEmptiesIt)
{
    addGames(1);
    QuazelMain& window = launcher();
    press(window, 30);
    // The order matters: a hint must be showing before the panel or the picture can empty it. That
    // is why Pack comes again between the two.
    const struct {
        QWidget* over;
        const char* hint;
    } cases[] = {
        {window.PlayGame, "Play the game!"},
        {window.Work, "You can work on a game that is not finished yet, or change a completed game."},
        {window.Pack, "You can pack up a game to give it to your friends or put on the Internet."},
        {window.delete_, "If you delete a game, it is removed permanently from your computer."},
        {window.Cancel, "Press cancel to look at a different game."},
        {window.ActionWindow, ""},
        {window.Pack, "You can pack up a game to give it to your friends or put on the Internet."},
        {window.GamePicture, ""},
    };
    for (const auto& c : cases) {
        moveOver(c.over);
        EXPECT_EQ(window.Help->text(), c.hint) << c.over->objectName().toStdString();
    }
    // Leaves a hint showing when the panel closes. Closing and opening it again does not clear the
    // text; moving over the panel or the tile does.
    moveOver(window.Cancel);
    window.Cancel->click();
    press(window, 30);
    EXPECT_EQ(window.Help->text(), "Press cancel to look at a different game.");
}

TEST_F(QuazelMainTest, CreateAddsAGameAndKeepsTheScrollPosition)
{
    addGames(6);
    writeTemplate();
    QuazelMain& window = launcher();
    window.scrollbar->setValue(2);
    window.CreateButton->click();
    EXPECT_EQ(window.GameCount, 7);
    // Positions count from 1, so the maximum equals the number of games and grows from 6 to 7,
    // while the value stays at 2.
    EXPECT_EQ(window.scrollbar->maximum(), 7);
    EXPECT_EQ(window.scrollbar->value(), 2);
    // The new folder gets a name of eight digits, and the "g01" to "g06" already there do not
    // affect the number.
    EXPECT_TRUE(QFileInfo(path("games/00000001/prop.qzd")).isFile());
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Your new game is ready for you to work on it!  Just find "
                                       "the white box with the red X and click on it, then select "
                                       "the Work button."});
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Quazel"});
}

TEST_F(QuazelMainTest, AFailedNewGameNeverSaysItIsReady)
{
    addGames(2);  // no template files
    QuazelMain& window = launcher();
    window.CreateButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The wording of the failure is left open here. What counts is that one message came and that
    // it does not promise a game.
    EXPECT_EQ(dialogs.messages[0].find("Your new game is ready"), std::string::npos);
    EXPECT_EQ(window.GameCount, 2);
    // The controls must work again after a failure as after a success.
    EXPECT_TRUE(window.scrollbar->isEnabled());
}

TEST_F(QuazelMainTest, AMissingBackgroundOrIconLeavesOnlyThatPictureOut)
{
    addGames(3);
    QFile::remove(path("games/g02/icon.bmp"));
    QFile::remove(path("qzd/quazel1.jpg"));
    QFile::remove(path("qzd/quazel2.jpg"));
    QuazelMain& window = launcher();
    // Without a background picture the tray shows the window's own colour, and so does the place
    // of a missing icon.
    const QColor plain = window.palette().color(QPalette::Window);
    EXPECT_EQ(iconAt(*window.GameTray, 20, 10), iconColour(1));
    EXPECT_EQ(iconAt(*window.GameTray, 139, 10), plain);
    EXPECT_EQ(iconAt(*window.GameTray, 258, 10), iconColour(3));
    // The tile without an icon can still be chosen, and the missing pictures raise no message.
    press(window, 150);
    EXPECT_EQ(QZ::CurrentGame.folderName, "g02\\");
    EXPECT_TRUE(window.ActionWindow->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(QuazelMainTest, TheMapEditorOpensBesideTheLauncher)
{
    QuazelMain& window = launcher();
    window.LaunchMapEditor->click();
    ASSERT_TRUE(Forms::isLoaded<MapEditor>());
    const MapEditor& editor = Forms::get<MapEditor>();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), "Map Editor");
    EXPECT_EQ(editor.centralWidget()->size(), QSize(512, 377));  // inside, below the menus
    // With no parent the editor does not belong to the launcher, so deleting the launcher does not
    // delete it too.
    EXPECT_EQ(editor.parentWidget(), nullptr);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isEnabled());
    // One instance, which the launcher's going leaves open.
    window.LaunchMapEditor->click();
    EXPECT_EQ(&Forms::get<MapEditor>(), &editor);
    window.close();
    // Carries out the deletion of the closed launcher, so the checks below run when it is really
    // gone. Do not use window after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Forms::isLoaded<MapEditor>());
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(QuazelMainTest, WorkOpensTheWorkbenchAndUnloadsTheLauncher)
{
    addGames(2);
    QuazelMain& window = launcher();
    press(window, 150);
    // Unloads the launcher from within its own button's click, so window must not be used from
    // here on.
    window.Work->click();
    EXPECT_FALSE(Forms::isLoaded<QuazelMain>());
    ASSERT_TRUE(Forms::isLoaded<GameEditor>());
    EXPECT_TRUE(Forms::get<GameEditor>().isVisible());
    // The last checkpoint is the one set after the launcher was unloaded, which shows that Work
    // got past that step.
    EXPECT_EQ(Forms::get<Tracker>().lastgood->text(), "QuazelMain.Work_click: unloaded QuazelMain");
    // The choice is kept outside the launcher and outlives it.
    EXPECT_EQ(QZ::CurrentGame.folderName, "g02\\");
}

}  // namespace

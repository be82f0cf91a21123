// The map editor's window offscreen on a temporary program directory: its controls as
// loaded, painting by press and release, Save, Open and a failed Open through the dialogs
// seam, and a close that keeps the map for the next showing.
#include "mapeditor/MapEditor.h"

#include "fakes/MapEditorClicks.h"
#include "fakes/RecordingDialogs.h"
#include "fakes/SampleGames.h"
#include "fakes/WindowRun.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "platform/Picture.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the real window against the editor's shared model and checks that clicks, keys and menu
// items reach it and that its answers reach the controls. The model belongs to the program and not
// to the window, so the fixture replaces it before and after each test. Names for the dialogs are
// queued beforehand and used up in the order the dialogs open. Most tests show the window, press
// the panel's button to enable the display, and only then paint.
constexpr QRgb Red = 0xFFFF0000;

class MapEditorTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    GamePath::ProgramDirectoryScope programDirectory{dir.path()};
    RecordingDialogs dialogs;

    MapEditorTest()
    {
        QDir(dir.path()).mkpath("games/Game");
        MapEditor::state() = MapEditorModel();  // as the program starts
    }
    // The window is unloaded and deleted before the model is replaced, so it never sees a
    // different model on its way out. The directory and the recorded dialogs are members, so they
    // still exist while this body runs.
    ~MapEditorTest() override
    {
        Forms::unload<MapEditor>();
        deleteUnloadedWindows();
        MapEditor::state() = MapEditorModel();
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }
    std::string bytesOf(const QString& relative) const
    {
        std::string bytes;
        return TextFile::readAll(path(relative), bytes) ? bytes : "(none)";
    }

    // Fetches the window, which is a new one if the last was closed. Events are processed so that
    // showing and layout are done before a test reads positions or clicks.
    static MapEditor& shown()
    {
        MapEditor& window = Forms::get<MapEditor>();
        window.show();
        QCoreApplication::processEvents();
        return window;
    }
    static int codeAt(int column, int row)
    {
        // Reads the shared model and not the window, so it also works across a close.
        const QZMap& map = MapEditor::state().currentMap;
        return map.square(row * map.width + column).ToLong();
    }
};

TEST_F(MapEditorTest, TheWindowLoadsWithTheNewMapPanelOverADisabledDisplay)
{
    MapEditor& window = shown();
    EXPECT_EQ(window.windowTitle(), "Map Editor");
    EXPECT_EQ(window.centralWidget()->size(), QSize(512, 377));
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_TRUE(window.NewMap->isVisible());
    EXPECT_EQ(window.NewMap->geometry(), QRect(104, 104, 300, 200));
    EXPECT_EQ(window.MapSizeBox->count(), 10);
    EXPECT_EQ(window.MapSizeBox->currentText(), "16 x 16");
    EXPECT_EQ(window.MapSizeBox->itemText(9), "75 x 75");
    EXPECT_EQ(window.CreateNewMap->text(), "&Ok!");
    EXPECT_FALSE(window.Display->isEnabled());
    // The display and the legend column share the width, 383 + 129 = 512, and both start below the
    // toolbar, 36 + 341 = 377.
    EXPECT_EQ(window.Display->geometry(), QRect(0, 36, 383, 341));
    EXPECT_EQ(window.LegendFrame->geometry(), QRect(383, 36, 129, 341));
    EXPECT_EQ(window.Toolbar->geometry(), QRect(0, 0, 512, 36));
    EXPECT_FALSE(window.OnlyCurrent->isChecked());
    EXPECT_FALSE(window.delete_->isChecked());
    EXPECT_EQ(window.OnlyCurrent->text(), "Show Current Color Only");
    // The order is that of the colour numbers, so index 0 is red, 3 green and 5 blue.
    const QRgb swatches[] = {0xFFFF0000, 0xFFFF8000, 0xFFFFFF00, 0xFF00FF00,
                             0xFF00FFFF, 0xFF0000FF, 0xFFFF00FF};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(window.ColorSelect[i]->palette().color(QPalette::Window).rgb(), swatches[i]);
        EXPECT_EQ(window.ColorSelect[i]->frameShape(), QFrame::NoFrame);
        // Swatches are 33 wide but stand 32 apart, so neighbours share one pixel column.
        EXPECT_EQ(window.ColorSelect[i]->geometry(), QRect(32 * i, 0, 33, 33));
    }
    EXPECT_EQ(window.Label1->text(), "L E G E N D");
    EXPECT_DOUBLE_EQ(window.Label1->font().pointSizeF(), 15.75);
    EXPECT_EQ(window.Label1->font().styleHint(), QFont::Serif);
    EXPECT_EQ(window.LegendText[0]->text(), "Red");
    EXPECT_EQ(window.LegendText[6]->text(), "Purple");
    EXPECT_EQ(window.LegendText[1]->toolTip(), "What does orange mean in your map?");
    EXPECT_EQ(window.LegendText[5]->palette().color(QPalette::Base), QColor(192, 192, 255));
    // Flattens the menu bar into one list, each menu's title followed by its items and a dash for
    // a separator, so order and grouping are checked together.
    QStringList items;
    for (QAction* menu : window.menuBar()->actions()) {
        items << menu->text();
        for (QAction* item : menu->menu()->actions())
            items << (item->isSeparator() ? "-" : item->text());
    }
    EXPECT_EQ(items, QStringList({"&File", "&New Map...", "&Open Map...", "-", "&Save Map", "&View",
                                  "&Over Background..."}));
    // No background yet: the face colour fills the view.
    EXPECT_EQ(MapEditor::state().controls().Display.pixel(100, 100),
              window.palette().color(QPalette::Button).rgb());
}

TEST_F(MapEditorTest, PaintingOneSquareAndSavingWritesTheMapFile)
{
    MapEditor& window = shown();
    window.CreateNewMap->click();
    EXPECT_FALSE(window.NewMap->isVisible());
    ASSERT_TRUE(window.Display->isEnabled());
    clickSquare(window, 3, 2);
    dialogs.typed = {"Game\\level1"};
    window.FileSave->trigger();
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{"Save as..."});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Game\\level1 saved."});

    // The expected file is written by the map class itself, so the test does not spell out the
    // format. This map has no legends, so equal bytes also show that the boxes' initial texts were
    // not saved.
    QZMap expected;
    expected.Create(16, 16);
    expected.set_offset(2 * 16 + 3, 0, true);
    ASSERT_TRUE(expected.save(path("expected")));
    EXPECT_EQ(bytesOf("games/Game/level1"), bytesOf("expected"));
    // The square shows red stripes from its left edge, x = round(379 * 3 / 16) = 71.
    EXPECT_EQ(MapEditor::state().controls().Display.pixel(71, 50), Red);
}

TEST_F(MapEditorTest, OpenRestoresSquaresLegendsAndBackground)
{
    QImage sky(8, 8, QImage::Format_RGB32);
    sky.fill(QColor(20, 120, 200));
    ASSERT_TRUE(sky.save(path("games/Game/sky.bmp"), "BMP"));
    MapEditor& window = shown();
    window.CreateNewMap->click();
    // Used in this order by the background, save and open dialogs. The last differs from the saved
    // name in letter case and must still find the file.
    dialogs.typed = {"Game\\sky.bmp", "Game\\level1", "game\\level1"};
    window.ViewBackground->trigger();
    QTest::mouseClick(window.ColorSelect[5], Qt::LeftButton);
    EXPECT_EQ(window.ColorSelect[5]->frameShape(), QFrame::Box);
    clickSquare(window, 0, 15);
    // The keys are added to the box's initial text, so the legend becomes the whole text and not
    // just what was typed.
    QTest::keyClicks(window.LegendText[5], " sea");
    EXPECT_EQ(window.LegendText[5]->text(), "Blue sea");
    window.FileSave->trigger();

    window.FileNew->trigger();
    EXPECT_EQ(window.MapSizeBox->currentText(), "16 x 16");
    // Entry 0 is 3 x 3. A different size, together with the cleared legend below, makes sure that
    // what comes back was read from the file and not left over.
    window.MapSizeBox->setCurrentIndex(0);
    window.CreateNewMap->click();
    EXPECT_EQ(MapEditor::state().currentMap.width, 3);
    window.LegendText[5]->clear();
    window.FileOpen->trigger();
    EXPECT_EQ(dialogs.prompts, (std::vector<std::string>{"Enter background filename", "Save as...",
                                                          "Open..."}));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Game\\level1 saved."});
    EXPECT_EQ(MapEditor::state().currentMap.width, 16);
    EXPECT_EQ(codeAt(0, 15), 32);
    EXPECT_EQ(window.LegendText[5]->text(), "Blue sea");
    EXPECT_EQ(window.LegendText[0]->text(), "Red");
    EXPECT_EQ(MapEditor::state().currentMap.get_background(), "Game\\sky.bmp");
    // This pixel is in column 8, row 4, far from the painted square 0,15, so only the background
    // can colour it.
    EXPECT_EQ(MapEditor::state().controls().Display.pixel(200, 100), sky.pixel(0, 0));
}

TEST_F(MapEditorTest, AFailedOpenChangesNothingAndSaysWhy)
{
    TextFile::writeAtomic(path("games/Game/code.txt"), "program{\r\n}program\r\n");
    MapEditor& window = shown();
    window.CreateNewMap->click();
    clickSquare(window, 5, 5);
    QTest::keyClicks(window.LegendText[2], "!");
    // The copy keeps its pixels even if the display is painted later, because QImage separates
    // shared data on writing.
    const QImage before = MapEditor::state().controls().Display;
    dialogs.typed = {"Game\\code.txt"};
    window.FileOpen->trigger();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"I can't read the map Game\\code.txt!  It is not a map file."});
    EXPECT_EQ(codeAt(5, 5), 1);
    EXPECT_EQ(MapEditor::state().currentMap.get_legend(2), "Yellow!");
    EXPECT_EQ(window.LegendText[2]->text(), "Yellow!");
    EXPECT_TRUE(MapEditor::state().controls().Display == before);
    EXPECT_TRUE(window.Display->isEnabled());
}

// A sample game's map names its background from the games folder, as the map editor's
// Open reads it: every sample map opens with its own game's picture under it.
TEST_F(MapEditorTest, EverySampleMapOpensWithItsBackground)
{
    // Replaces the fixture's directory until the test ends. The program directory is the parent of
    // the samples' folder, so names like those typed below resolve among the sample games.
    const GamePath::ProgramDirectoryScope samples(QUAZEL_TEST_GAMES "/..");
    MapEditor& window = shown();
    int maps = 0;
    for (const std::string& game : listedSamples()) {
        const QDir folder(QString(QUAZEL_TEST_GAMES "/") + QString::fromStdString(game));
        for (const QString& file : folder.entryList({"*.map"}, QDir::Files)) {
            const std::string name = game + "\\" + file.toStdString();
            SCOPED_TRACE(name);
            ++maps;
            dialogs.typed = {name};
            window.FileOpen->trigger();
            // The message is read only when the check fails, and then the list has at least one
            // entry, so front() is never called on an empty list.
            EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
            dialogs.messages.clear();
            const std::string background = MapEditor::state().currentMap.get_background();
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the game's folder as a prefix.
            EXPECT_EQ(background.rfind(game + "\\", 0), 0u) << background << " is no file of the game";
            QString path;
            QImage picture;
            ASSERT_TRUE(GamePath::resolveInGamesFolder(background, path));
            ASSERT_TRUE(Picture::load(path, picture));
            // The picture is loaded a second time from the recorded name and compared with the
            // model's, which would catch a picture left over from the map before.
            EXPECT_TRUE(MapEditor::state().controls().Background == picture);
        }
    }
    // Without this the test would pass when no sample or map was found at all.
    EXPECT_GT(maps, 0);
}

TEST_F(MapEditorTest, ClosingKeepsTheMapBehindThePanelOfTheNextShowing)
{
    MapEditor& first = shown();
    first.CreateNewMap->click();
    clickSquare(first, 3, 2);
    QTest::keyClicks(first.LegendText[0], " lava");
    first.close();
    // Closing alone may leave the window waiting for deletion. It has to be gone here, so that the
    // next showing builds a new one.
    deleteUnloadedWindows();
    ASSERT_FALSE(Forms::isLoaded<MapEditor>());

    MapEditor& again = shown();
    EXPECT_TRUE(again.NewMap->isVisible());
    EXPECT_FALSE(again.Display->isEnabled());
    EXPECT_EQ(again.LegendText[0]->text(), "Red lava");
    EXPECT_EQ(again.LegendText[1]->text(), "Orange");
    EXPECT_EQ(codeAt(3, 2), 1);
    // The old square is already drawn although the display is disabled and the panel is up.
    EXPECT_EQ(MapEditor::state().controls().Display.pixel(71, 50), Red);
    again.CreateNewMap->click();
    // Only pressing the panel's button discards the old squares; the typed legend outlives even
    // that.
    EXPECT_EQ(codeAt(3, 2), 0);
    EXPECT_EQ(MapEditor::state().currentMap.get_legend(0), "Red lava");
}

}  // namespace

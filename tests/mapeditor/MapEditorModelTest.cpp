// The map editor's handlers without a window: strokes and tools, New, Open, Save and Over
// Background on a temporary program directory, the layout and the redraw.
#include "mapeditor/MapEditorModel.h"

#include "RecordingMapView.h"
#include "fakes/FullDisk.h"
#include "fakes/RecordingDialogs.h"
#include "mapeditor/MapEditorControls.h"
#include "platform/GamePath.h"
#include "platform/Gdi.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr QRgb Face = 0xFFF0F0F0;
// Colour numbers double as bit positions in a square's code: red adds 1, green 8 and blue 32, so a
// square holding red and blue has the code 33.
constexpr int Red = 0, Green = 3, Blue = 5;

// Members are built in this order and destroyed in reverse, so the directory exists before the
// scope that points to it and outlasts it, and the view outlives the model that calls it.
class MapEditorModelTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    GamePath::ProgramDirectoryScope programDirectory{dir.path()};
    RecordingDialogs dialogs;
    RecordingMapView view;
    MapEditorModel model;

    // The resize after the load gives the display its size. The pixel helpers below multiply by
    // that size, so no pointer test works without it.
    MapEditorModelTest()
    {
        QDir(dir.path()).mkpath("games/Game");
        model.Form_Load(view, Face);
        model.Form_Resize(512, 377);  // the window's first showing
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }
    // A failed ASSERT leaves only this helper, not the test that called it. The test runs on with
    // the failure recorded.
    void writeFile(const QString& relative, const std::string& bytes) const
    {
        ASSERT_TRUE(TextFile::writeAtomic(path(relative), bytes));
    }
    // An unreadable file gives a marker text instead of an empty string, so a missing file never
    // compares equal to an empty one.
    std::string bytesOf(const QString& relative) const
    {
        std::string bytes;
        return TextFile::readAll(path(relative), bytes) ? bytes : "(none)";
    }
    // The format is named outright, so the bytes are BMP whatever suffix the path has.
    void writePicture(const QString& relative, const QImage& picture) const
    {
        ASSERT_TRUE(picture.save(path(relative), "BMP"));
    }

    // Goes the way the user does, through the panel. Only the second call replaces the squares;
    // legends, background, chosen colour and ticks carry over from earlier in the test.
    void newMap(const char* size = "16 x 16")
    {
        model.FileNew_Click();
        model.CreateNewMap_Click(size);
    }
    // The pointer at the middle of a square of the current map.
    double pixelX(double column) const
    {
        // Half a square is added so the point falls well inside the square, away from rounding at
        // its edges. On a display 379 wide with 16 columns, column 3 gives 3.5 * 379 / 16, about
        // 82.9, between the edges near 71 and 95.
        return (column + 0.5) * model.controls().Display.width() / model.currentMap.width;
    }
    double pixelY(double row) const
    {
        return (row + 0.5) * model.controls().Display.height() / model.currentMap.height;
    }
    void press(int column, int row) { model.Display_MouseDown(pixelX(column), pixelY(row)); }
    void moveTo(int column, int row) { model.Display_MouseMove(pixelX(column), pixelY(row)); }
    void click(int column, int row)
    {
        press(column, row);
        model.Display_MouseUp();
    }
    int codeAt(int column, int row) const
    {
        // Squares are numbered row by row: column 3 of row 2 on a map 16 wide is square 2 * 16 + 3
        // = 35.
        return model.currentMap.square(row * model.currentMap.width + column).ToLong();
    }
    // The squares that hold any colour, as "column,row" texts in grid order.
    std::vector<std::string> paintedSquares() const
    {
        // The order is that of the grid and not of the painting, so expected lists must be sorted
        // by row, then column.
        std::vector<std::string> painted;
        for (int o = 0; o < model.currentMap.squareCount(); ++o)
            if (model.currentMap.square(o).ToLong() != 0)
                painted.push_back(std::to_string(o % model.currentMap.width) + ","
                                  + std::to_string(o / model.currentMap.width));
        return painted;
    }
    // What a redraw must show: the stretched background, the map's squares over it.
    QImage expectedDisplay(const QImage& picture, int onlyColor) const
    {
        // Builds the picture with the same stretch and the map's own Draw. A comparison with it
        // therefore checks what is drawn, in which order and with which colour filter, but not how
        // Draw paints a square. An onlyColor of -1 draws all colours.
        const QImage& display = model.controls().Display;
        QImage expected(display.size(), QImage::Format_RGB32);
        Gdi::StretchBlt(expected, 0, 0, expected.width(), expected.height(), picture, 0, 0,
                        picture.width(), picture.height(), Gdi::SRCCOPY);
        model.currentMap.Draw(expected, expected.width(), expected.height(), onlyColor);
        return expected;
    }
    std::string legends() const
    {
        // Joins the boxes into one text with a bar after each, so a single comparison covers them
        // all and an empty box still shows as two bars in a row.
        std::string shown;
        for (const std::string& text : view.legends)
            shown += text + "|";
        return shown;
    }
};

// The left and right halves differ, so a pixel on each side of the middle shows whether the whole
// picture was stretched over the display or only part of it.
QImage twoColourPicture()
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(QColor(10, 80, 160));
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            picture.setPixel(x, y, qRgb(200, 180, 20));
    return picture;
}

TEST_F(MapEditorModelTest, TheWindowLoadsWithTheNewMapPanelAndADisabledDisplay)
{
    EXPECT_TRUE(view.newMapShown);
    // Entry 4 counts from zero and is 16 x 16, the fifth size in the list.
    EXPECT_EQ(view.mapSizeEntry, 4);
    EXPECT_FALSE(view.displayEnabled);
    EXPECT_EQ(view.borderedSwatch, -1);
    EXPECT_EQ(legends(), "Red|Orange|Yellow|Green|Cyan|Blue|Purple|");
    // The view gets 512 - 129 = 383 by 377 - 36 = 341, leaving room for the legend column and the
    // toolbar. The image is 4 smaller each way, 379 x 337.
    EXPECT_EQ(view.display, QSize(383, 341));
    EXPECT_EQ(model.controls().Display.size(), QSize(379, 337));
    // No background: the face colour fills the view; nothing takes the pointer yet.
    EXPECT_EQ(model.controls().Display.pixel(0, 0), Face);
    model.Display_MouseDown(10, 10);
    EXPECT_FALSE(model.isDrawing);
    EXPECT_EQ(model.currentMap.width, 0);
}

TEST_F(MapEditorModelTest, NewMakesAnEmptyMapOfTheChosenSize)
{
    // These sides must follow the order and number of MapSizes, since the loop runs over that list
    // and uses the same index here.
    const int sides[] = {3, 5, 8, 10, 16, 25, 40, 50, 64, 75};
    model.currentMap.set_legend(Red, "lava");
    model.currentMap.set_background("sky.bmp");
    for (std::size_t entry = 0; entry < MapEditorControls::MapSizes.size(); ++entry) {
        // The name is set anew in each round to show that creating a map clears it, while the
        // legend and background set once before the loop survive every round.
        model.currentMap.name = "old";
        model.FileNew_Click();
        EXPECT_TRUE(view.newMapShown);
        EXPECT_EQ(view.mapSizeEntry, 4) << "New preselects 16 x 16 each time";
        // Counted after New was clicked, so the later comparison covers the creation alone.
        const int refreshes = view.refreshes;
        model.CreateNewMap_Click(MapEditorControls::MapSizes[entry]);
        EXPECT_EQ(model.currentMap.width, sides[entry]) << MapEditorControls::MapSizes[entry];
        EXPECT_EQ(model.currentMap.height, sides[entry]) << MapEditorControls::MapSizes[entry];
        EXPECT_TRUE(paintedSquares().empty());
        EXPECT_EQ(model.currentMap.name, "");
        EXPECT_EQ(model.currentMap.get_legend(Red), "lava");
        EXPECT_EQ(model.currentMap.get_background(), "sky.bmp");
        EXPECT_FALSE(view.newMapShown);
        EXPECT_TRUE(view.displayEnabled);
        EXPECT_EQ(view.refreshes, refreshes) << "the new map shows at the next redraw";
    }
}

TEST_F(MapEditorModelTest, TheToolOnASquareHoldingTwoColours)
{
    // Each case starts from red and blue, code 1 + 32 = 33. Adding green gives 41, removing blue
    // leaves 1, and emptying the square gives 0.
    const struct {
        const char* shows;
        bool deleteTicked, onlyCurrent;
        int current;
        int code;
    } cases[] = {
        {"painting adds the current colour", false, false, Green, 1 + 8 + 32},
        {"painting a colour it has changes nothing", false, false, Blue, 1 + 32},
        {"painting with Show Current Color Only adds it too", false, true, Green, 1 + 8 + 32},
        {"Delete with Show Current Color Only removes the current colour", true, true, Blue, 1},
        {"Delete alone empties the square", true, false, Blue, 0},
    };
    for (const auto& c : cases) {
        // A fresh map clears the previous case's square. The ticks are not reset by it, so every
        // case sets both of them itself.
        newMap();
        // The colours go straight into the map, so the starting square does not depend on the tool
        // under test.
        model.currentMap.set_offset(2 * 16 + 3, Red, true);
        model.currentMap.set_offset(2 * 16 + 3, Blue, true);
        model.ColorSelect_Click(c.current);
        model.delete_Click(c.deleteTicked);
        model.OnlyCurrent_Click(c.onlyCurrent);
        model.drawOn(3, 2);
        EXPECT_EQ(codeAt(3, 2), c.code) << c.shows;
        EXPECT_EQ(paintedSquares().size(), c.code ? 1u : 0u) << c.shows << ": no other square";
    }
}

TEST_F(MapEditorModelTest, SquaresOffTheGridTakeNoPaint)
{
    model.drawOn(0, 0);  // a map of 0 x 0 squares before any New
    EXPECT_EQ(model.currentMap.squareCount(), 0);
    // Column 3 of row 0 would be number 3 in a 3 x 3 map, which is the valid square 0,1. Column
    // and row must therefore be checked separately; a check on the number alone would paint the
    // wrong square.
    newMap("3 x 3");
    // The first pair spells out its type because a bare braced pair gives the compiler nothing to
    // deduce the list's element type from.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {3, 3}})
        model.drawOn(x, y);
    EXPECT_TRUE(paintedSquares().empty());
}

TEST_F(MapEditorModelTest, PaintingBeforeAnySwatchWasClickedPaintsRed)
{
    newMap();
    // No swatch has a border after the load, yet the current colour is already number 0, red,
    // which gives the code 1.
    click(4, 7);
    EXPECT_EQ(codeAt(4, 7), 1);
    EXPECT_EQ(paintedSquares(), std::vector<std::string>{"4,7"}) << "a press and release paints one square";
    EXPECT_FALSE(model.isDrawing);
}

TEST_F(MapEditorModelTest, ADragPaintsEverySquareItPasses)
{
    newMap();
    // The pointer is reported only at 2,5, 6,5 and 8,7. The squares between, such as 3,5 and 7,6,
    // are painted because each move draws a line from the last square.
    press(2, 5);
    moveTo(6, 5);
    moveTo(8, 7);
    model.Display_MouseUp();
    moveTo(12, 12);  // no button: redraws only
    EXPECT_EQ(paintedSquares(),
              (std::vector<std::string>{"2,5", "3,5", "4,5", "5,5", "6,5", "7,6", "8,7"}));
    // The move to 12,12 came after the release, so the last square still is where the drag ended.
    EXPECT_EQ(model.lastSquareX, 8);
    EXPECT_EQ(model.lastSquareY, 7);
}

TEST_F(MapEditorModelTest, ADragThatLeavesTheDisplayPaintsUpToTheGridsEdge)
{
    newMap("5 x 5");
    const QImage& display = model.controls().Display;
    press(2, 1);
    // The pointer goes past the last column, so the line paints 3,1 and 4,1 and its remaining
    // squares fall off the grid.
    model.Display_MouseMove(display.width() + 150, pixelY(1));  // far right of the display
    model.Display_MouseMove(pixelX(3), -40);                     // above it
    model.Display_MouseUp();
    // Square 4,0 was painted last, on the way back from the right to above the display, but leads
    // the list because the list is in grid order.
    EXPECT_EQ(paintedSquares(), (std::vector<std::string>{"4,0", "2,1", "3,1", "4,1"}));
}

TEST_F(MapEditorModelTest, EveryPointerMoveRedrawsTheWholeView)
{
    writePicture("games/Game/sky.bmp", twoColourPicture());
    // The background is chosen before the map is created, which works because creating a map keeps
    // the background.
    dialogs.typed = {"Game\\sky.bmp"};
    model.ViewBackground_Click();
    newMap("8 x 8");
    click(1, 1);
    model.ColorSelect_Click(Blue);
    click(2, 1);
    const int refreshes = view.refreshes;
    const int passes = view.eventPasses;
    // The button is up here, so the move paints nothing and still costs exactly one refresh and
    // one pass of events.
    moveTo(7, 7);
    EXPECT_EQ(view.refreshes, refreshes + 1);
    EXPECT_EQ(view.eventPasses, passes + 1);
    EXPECT_TRUE(model.controls().Display == expectedDisplay(twoColourPicture(), -1));
    model.OnlyCurrent_Click(true);  // only the blue squares
    EXPECT_TRUE(model.controls().Display == expectedDisplay(twoColourPicture(), Blue));
    // With the filter on, choosing a swatch changes what is visible as well as what is painted, so
    // it has to redraw at once.
    model.ColorSelect_Click(Red);   // now only the red ones
    EXPECT_EQ(view.borderedSwatch, Red);
    EXPECT_TRUE(model.controls().Display == expectedDisplay(twoColourPicture(), Red));
}

TEST_F(MapEditorModelTest, TypedLegendsReachTheMapAndAnUntypedNewMapHasNone)
{
    newMap();
    EXPECT_EQ(model.currentMap.get_legend(Green), "") << "the boxes' initial texts stay out of the map";
    model.LegendText_Change(Green, "g");
    model.LegendText_Change(Green, "gr");
    EXPECT_EQ(model.currentMap.get_legend(Green), "gr");
    // Opening a map puts texts in the boxes, and those changes are not typing. While this flag is
    // set they must not reach the map; otherwise a box showing a colour's name for an empty legend
    // would write that name into the map.
    model.loadingMap = true;
    model.LegendText_Change(Green, "while opening");
    EXPECT_EQ(model.currentMap.get_legend(Green), "gr");
}

// A map as QZMap.save writes it, with a legend for red and one square red and blue.
std::string levelFile(const std::string& background)
{
    std::vector<std::string> lines = {"level", background, "2", "2", "lava"};
    lines.resize(4 + 21);
    for (const char* code : {"33", "0", "0", "4"})
        lines.push_back(code);
    return TextFile::joinLines(lines);
}

TEST_F(MapEditorModelTest, OpenRestoresTheSquaresLegendsAndBackground)
{
    writePicture("games/Game/sky.bmp", twoColourPicture());
    writeFile("games/Game/level", levelFile("Game\\sky.bmp"));
    // Set before the open to show that the file's empty legend replaces it rather than leaving the
    // old map's text behind.
    model.currentMap.set_legend(Blue, "water");
    dialogs.typed = {"game\\LEVEL"};  // any letter case
    model.FileOpen_Click();
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{"Open..."});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(model.currentMap.name, "level");
    EXPECT_EQ(model.currentMap.width, 2);
    EXPECT_EQ(codeAt(0, 0), 33);
    EXPECT_EQ(codeAt(1, 1), 4);
    EXPECT_EQ(model.currentMap.get_legend(Blue), "");
    // Only red has a legend in the file. The other boxes show their colour's name, though the
    // map's own legends stay empty.
    EXPECT_EQ(legends(), "lava|Orange|Yellow|Green|Cyan|Blue|Purple|");
    EXPECT_FALSE(model.loadingMap);
    EXPECT_FALSE(view.newMapShown);
    EXPECT_TRUE(view.displayEnabled);
    EXPECT_TRUE(model.controls().Display == expectedDisplay(twoColourPicture(), -1));
}

TEST_F(MapEditorModelTest, AFailedOpenSaysSoAndChangesNothing)
{
    writePicture("games/Game/sky.bmp", twoColourPicture());
    writeFile("games/Game/notes.txt", "not a map\r\n");
    writeFile("games/Game/nobg", levelFile("Game\\missing.bmp"));
    dialogs.typed = {"Game\\sky.bmp"};
    model.ViewBackground_Click();
    newMap("5 x 5");
    model.LegendText_Change(Red, "fire");
    // The recording view has no real text boxes, so the test enters the text itself, as typing
    // would have done. The later checks can then tell whether a failed open overwrote the boxes.
    view.legends[Red] = "fire";
    click(1, 1);
    // The four ways to fail are a missing file, a file that is no map, a folder and a name that
    // leaves the games folder. Each must be found before anything of the current map is replaced.
    const struct {
        const char* typed;
        std::string message;
    } cases[] = {
        {"Game\\nothing", "I can't find the map Game\\nothing in the games folder!"},
        {"Game\\notes.txt", "I can't read the map Game\\notes.txt!  It is not a map file."},
        {"Game", "I can't find the map Game in the games folder!"},
        {"..\\games\\Game\\level",
         "I can't use the name ..\\games\\Game\\level!  Type a name inside the games folder, "
         "such as 00000001\\level1, without a drive letter, \"..\" or a backslash at the start."},
    };
    const QImage before = model.controls().Display;
    for (const auto& c : cases) {
        dialogs.messages.clear();
        dialogs.typed = {c.typed};
        model.FileOpen_Click();
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message}) << c.typed;
        EXPECT_EQ(model.currentMap.width, 5) << c.typed;
        EXPECT_EQ(paintedSquares(), std::vector<std::string>{"1,1"}) << c.typed;
        EXPECT_EQ(model.currentMap.get_legend(Red), "fire") << c.typed;
        EXPECT_EQ(legends(), "fire|Orange|Yellow|Green|Cyan|Blue|Purple|") << c.typed;
        EXPECT_EQ(model.currentMap.get_background(), "Game\\sky.bmp") << c.typed;
        EXPECT_TRUE(model.controls().Background == twoColourPicture()) << c.typed;
        EXPECT_FALSE(model.loadingMap);
    }
    // A map whose picture cannot be loaded opens; the picture shown stays.
    dialogs.messages.clear();
    dialogs.typed = {"Game\\nobg"};
    model.FileOpen_Click();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"I can't load the picture Game\\missing.bmp!  It must be a "
                                       "BMP, GIF or JPEG file in the games folder."});
    EXPECT_EQ(model.currentMap.name, "level");
    // The map keeps the name it was saved with, even though the picture on display is still the
    // earlier one. Name and picture can thus differ after such an open.
    EXPECT_EQ(model.currentMap.get_background(), "Game\\missing.bmp");
    EXPECT_TRUE(model.controls().Background == twoColourPicture());
}

TEST_F(MapEditorModelTest, OpenWithAnEmptyNameLoadsNothing)
{
    newMap("3 x 3");
    click(0, 0);
    // New only shows the panel; the squares are still there. That is why cancelling the open
    // dialog can go back to the old map with the display enabled.
    model.FileNew_Click();
    dialogs.typed = {""};
    model.FileOpen_Click();
    EXPECT_FALSE(view.newMapShown);
    EXPECT_TRUE(view.displayEnabled);
    EXPECT_EQ(paintedSquares(), std::vector<std::string>{"0,0"});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MapEditorModelTest, SaveWritesTheMapFileUnderTheGamesFolder)
{
    newMap("3 x 3");
    model.ColorSelect_Click(Blue);
    click(2, 0);
    model.LegendText_Change(Blue, "water");
    model.FileNew_Click();
    dialogs.typed = {"level1"};
    model.FileSave_Click();
    EXPECT_FALSE(view.newMapShown);
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{"Save as..."});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"level1 saved."});
    // The first line is the map's own name, empty for a new map; the typed file name does not go
    // there. Blue's legend is at index 4 + 5 = 9, and the painted square 2,0 is the third code.
    std::vector<std::string> lines = {"", "", "3", "3", "", "", "", "", "", "water"};
    lines.resize(4 + 21);
    for (const char* code : {"0", "0", "32", "0", "0", "0", "0", "0", "0"})
        lines.push_back(code);
    EXPECT_EQ(bytesOf("games/level1"), TextFile::joinLines(lines));
}

TEST_F(MapEditorModelTest, SaveNamesAcceptedAndRefused)
{
    QDir(dir.path()).mkpath("games/Game/pictures");
    writeFile("games/Game/code.txt", "states\r\n");
    writeFile("games/Game/old.map", levelFile(""));
    newMap("3 x 3");
    click(1, 1);
    QZMap written = model.currentMap;
    const std::string refusedName = "!  Type a name inside the games folder, such as "
                                    "00000001\\level1, without a drive letter, \"..\" or a "
                                    "backslash at the start.";
    // Names are taken in any letter case and with either slash, and an existing file or folder
    // keeps its own spelling. The message repeats the name as typed. Only a file that already is a
    // map may be overwritten.
    const struct {
        const char* typed;
        const char* file;  // where it is written, or nullptr
        std::string message;
    } cases[] = {
        {"level1", "games/level1", "level1 saved."},
        {"GAME\\level1", "games/Game/level1", "GAME\\level1 saved."},
        {"Game/level2.map", "games/Game/level2.map", "Game/level2.map saved."},
        {"game\\OLD.MAP", "games/Game/old.map", "game\\OLD.MAP saved."},
        {"..\\outside", nullptr, "I can't use the name ..\\outside" + refusedName},
        {"Game\\..\\..\\outside", nullptr, "I can't use the name Game\\..\\..\\outside" + refusedName},
        {"\\tmp\\outside", nullptr, "I can't use the name \\tmp\\outside" + refusedName},
        {"/tmp/outside", nullptr, "I can't use the name /tmp/outside" + refusedName},
        {"C:\\outside", nullptr, "I can't use the name C:\\outside" + refusedName},
        {"c:outside", nullptr, "I can't use the name c:outside" + refusedName},
        {"Game\\code.txt", nullptr,
         "I won't save the map as Game\\code.txt: that file is not a map, and I would replace it!"},
        {"Game\\pictures", nullptr, "I can't save the map as Game\\pictures: that is a folder!"},
        {"Game", nullptr, "I can't save the map as Game: that is a folder!"},
        {"Nowhere\\level1", nullptr,
         "I couldn't save the map as Nowhere\\level1!  Any old file is unchanged.  The folder is missing."},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        dialogs.typed = {c.typed};
        model.FileSave_Click();
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message}) << c.typed;
        if (c.file) {
            QZMap loaded;
            EXPECT_TRUE(loaded.load(path(c.file))) << c.typed;
            // Square 4 is row 1, column 1 of the 3 x 3 map. For old.map this also proves the
            // overwrite, since its earlier content was only 2 x 2.
            EXPECT_EQ(loaded.square(4).ToLong(), 1) << c.typed;
        }
    }
    EXPECT_EQ(bytesOf("games/Game/code.txt"), "states\r\n");
    // Both names with dots would land here, one level above the games folder, if they were
    // followed.
    EXPECT_FALSE(QFile::exists(path("outside")));
    EXPECT_FALSE(QFile::exists("/tmp/outside"));
    EXPECT_EQ(paintedSquares(), std::vector<std::string>{"1,1"}) << "the map is kept";
}

TEST_F(MapEditorModelTest, ASaveOnAFullDiskKeepsTheOldMapAndSaysSo)
{
    writeFile("games/Game/old.map", levelFile(""));
    newMap("3 x 3");
    click(1, 1);
    dialogs.typed = {"Game\\old.map"};
    {
        // The block ends the simulated full disk right after the save, so it covers neither the
        // setup before nor the reading back after.
        FullDisk full;
        model.FileSave_Click();
    }
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"I couldn't save the map as Game\\old.map!  Any old file "
                                                         "is unchanged.  The disk is full."});
    EXPECT_EQ(bytesOf("games/Game/old.map"), levelFile(""));
}

TEST_F(MapEditorModelTest, OverBackgroundShowsThePictureStretchedAndRecordsItsName)
{
    newMap("5 x 5");
    click(0, 0);
    dialogs.typed = {""};
    model.ViewBackground_Click();  // Cancel does nothing
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{"Enter background filename"});
    // On a 5 x 5 map this pixel lies in column 1, row 4, clear of the red square at 0,0, so it
    // shows the background alone.
    EXPECT_EQ(model.controls().Display.pixel(100, 300), Face);

    writePicture("games/Game/sky.bmp", twoColourPicture());
    dialogs.typed = {"Game\\sky.bmp"};
    model.ViewBackground_Click();
    EXPECT_EQ(model.currentMap.get_background(), "Game\\sky.bmp");
    const QImage& display = model.controls().Display;
    EXPECT_EQ(display.pixel(100, 300), qRgb(10, 80, 160));  // left half of the picture
    EXPECT_EQ(display.pixel(300, 300), qRgb(200, 180, 20));  // right half
    EXPECT_TRUE(display == expectedDisplay(twoColourPicture(), -1));

    writeFile("games/Game/broken.bmp", "BM not really");
    // Two names are queued, one for each click below. The first is a file that is no picture, the
    // second a name outside the games folder; both leave the picture and its recorded name alone.
    dialogs.typed = {"Game\\broken.bmp", "..\\sky.bmp"};
    model.ViewBackground_Click();
    model.ViewBackground_Click();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(model.currentMap.get_background(), "Game\\sky.bmp");
    EXPECT_TRUE(model.controls().Background == twoColourPicture());
}

TEST_F(MapEditorModelTest, AWindowTooSmallLeavesTheLayoutAsItWas)
{
    newMap();
    model.Form_Resize(800, 600);
    EXPECT_EQ(view.display, QSize(671, 564));
    for (const QSize& small : {QSize(26, 600), QSize(800, 53), QSize(100, 600), QSize(0, 0)}) {
        model.Form_Resize(small.width(), small.height());
        EXPECT_EQ(view.display, QSize(671, 564));
        EXPECT_EQ(model.controls().Display.size(), QSize(667, 560));
        // Painting the same colour again changes nothing, so the code remains 1 through all four
        // rounds.
        click(15, 15);  // the square under the pointer still divides by the kept size
    }
    EXPECT_EQ(codeAt(15, 15), 1);
}

TEST_F(MapEditorModelTest, ALoadAfterClosingKeepsTheMapBehindThePanel)
{
    writePicture("games/Game/sky.bmp", twoColourPicture());
    dialogs.typed = {"Game\\sky.bmp"};
    model.ViewBackground_Click();
    newMap("8 x 8");
    model.ColorSelect_Click(Green);
    model.OnlyCurrent_Click(true);
    model.delete_Click(true);
    model.LegendText_Change(Green, "grass");
    model.delete_Click(false);
    click(3, 3);
    // Closing detaches the view but leaves the model alive, with its map, legends and chosen
    // colour.
    model.Form_Unload(view);
    const int refreshesBefore = view.refreshes;

    RecordingMapView again;
    model.Form_Load(again, Face);
    // The new window is already loaded when the old one reports its unload. The model must ignore
    // an unload from a view that is not its current one, or the new window would be cut off.
    model.Form_Unload(view);  // the old window deleted late changes nothing
    model.Form_Resize(512, 377);
    EXPECT_TRUE(again.newMapShown);
    EXPECT_EQ(again.mapSizeEntry, 4);
    EXPECT_FALSE(again.displayEnabled);
    // No swatch is bordered although green is still the current colour: the border belongs to the
    // window and the colour to the model.
    EXPECT_EQ(again.borderedSwatch, -1);
    EXPECT_FALSE(model.controls().onlyCurrent);
    EXPECT_FALSE(model.controls().deleteTicked);
    EXPECT_EQ(again.legends[Green], "grass");
    EXPECT_EQ(again.legends[Red], "Red");
    EXPECT_EQ(model.currentColor, Green);
    // The name stays with the map while the picture itself is gone, so the display shows the face
    // colour under the squares.
    EXPECT_EQ(model.currentMap.get_background(), "Game\\sky.bmp");
    EXPECT_EQ(codeAt(3, 3), 8);
    // No background picture now, and the old map drawn behind the panel.
    EXPECT_TRUE(model.controls().Display == expectedDisplay(model.controls().Background, -1));
    EXPECT_EQ(model.controls().Background.pixel(0, 0), Face);
    EXPECT_EQ(view.refreshes, refreshesBefore) << "the closed window is not touched";
}

}  // namespace

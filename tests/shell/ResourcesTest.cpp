// The resources window on a temporary program directory, opened from the workbench: the
// game's backgrounds fill the four pictures and their titles, BMP first, then GIF, then
// JPG, without the icon, and the scroll bar pages one picture per step.
#include "shell/Resources.h"

#include "fakes/EncodedPicture.h"
#include "fakes/OpenWorkbench.h"
#include "fakes/Readme.h"
#include "fakes/ShownPicture.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the resources window the way a user would and reads the result off its labels, pictures
// and scroll bar. Each test constructs a ResourcesWindow, writes the game's files into games/test,
// and only then calls open(), which clicks the workbench's button and fetches the window from
// Forms. The files have to come first, because the tests expect them in the window as soon as it
// opens. titles() then gives the four captions as plain strings, so that one comparison covers
// filled and empty slots alike.
class ResourcesWindow : public OpenWorkbench {
public:
    void putPicture(const QString& name, QRgb colour, const char* format = "BMP") const
    {
        // The format is not derived from the name, so a caller that passes another extension than
        // .bmp must pass the matching format too.
        writeFile("games/test/" + name, encodedPicture(filledPicture(8, 8, colour), format).toStdString());
    }
    static Resources& open()
    {
        window().ResWindowButton->click();
        return Forms::get<Resources>();
    }
};

std::vector<std::string> titles(const Resources& w)
{
    std::vector<std::string> shown;
    for (const QLabel* title : w.ShowBackgroundTitle)
        shown.push_back(title->text().toStdString());
    return shown;
}

TEST(ResourcesTest, TheBackgroundsFillThePicturesAndTheirTitles)
{
    ResourcesWindow bench;
    // The upper-case name checks that the icon is left out whatever the case of its letters.
    bench.putPicture("ICON.BMP", qRgb(255, 255, 255));
    // The files are written in the reverse of the expected order, so the order in which they were
    // created cannot make the test pass.
    bench.putPicture("d.jpg", qRgb(0, 0, 255), "JPEG");
    bench.writeFile("games/test/c.gif", redDotGif.toStdString());
    bench.putPicture("b.bmp", qRgb(0, 255, 0));
    Resources& w = bench.open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Resources");
    EXPECT_EQ(w.BackgroundNames, (std::vector<std::string>{"b.bmp", "c.gif", "d.jpg"}));
    EXPECT_EQ(titles(w), (std::vector<std::string>{"b.bmp", "c.gif", "d.jpg", ""}));
    EXPECT_EQ(shownColour(w.ShowBackground[0]), qRgb(0, 255, 0));
    EXPECT_EQ(shownColour(w.ShowBackground[1]), qRgb(255, 0, 0));
    EXPECT_GT(qBlue(shownColour(w.ShowBackground[2])), 200) << "a JPEG's blue, near enough";
    // An opaque black pixel would read 0xff000000, so 0 tells an empty slot from a black picture.
    EXPECT_EQ(shownColour(w.ShowBackground[3]), 0u) << "an empty slot shows nothing";
    // Three pictures give positions 0 to 2; at the last one the third picture stands in the first
    // slot.
    EXPECT_EQ(w.BackgroundScroll->maximum(), 2);
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(ResourcesTest, ALargePictureIsKeptOnlyAtItsImagesSize)
{
    ResourcesWindow bench;
    bench.writeFile("games/test/big.bmp",
                    encodedPicture(filledPicture(2000, 1500, qRgb(0, 255, 0)), "BMP").toStdString());
    const QLabel& image = *bench.open().ShowBackground[0];
    EXPECT_EQ(image.pixmap().size(), image.size());
    EXPECT_EQ(shownColour(&image), qRgb(0, 255, 0));
}

TEST(ResourcesTest, TheScrollBarPagesOnePicturePerStep)
{
    ResourcesWindow bench;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"})
        bench.putPicture(name, qRgb(0, 255, 0));
    Resources& w = bench.open();
    EXPECT_EQ(w.BackgroundScroll->maximum(), 4);
    // The row is the scroll position and the name in a slot is number position + slot: position 2,
    // slot 3 asks for index 5, past the five names, and so expects an empty title.
    const std::vector<std::string> pages[] = {
        {"a.bmp", "b.bmp", "c.bmp", "d.bmp"}, {"b.bmp", "c.bmp", "d.bmp", "e.bmp"},
        {"c.bmp", "d.bmp", "e.bmp", ""},      {"d.bmp", "e.bmp", "", ""},
        {"e.bmp", "", "", ""}};
    for (int position = 0; position <= 4; ++position) {
        w.BackgroundScroll->setValue(position);
        EXPECT_EQ(titles(w), pages[position]) << "position " << position;
        // Paging must also clear pictures: a slot whose title became empty may not keep the pixmap
        // of the page before.
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(w.ShowBackground[slot]->pixmap().isNull(), pages[position][slot].empty())
                << "position " << position << ", slot " << slot;
    }
}

TEST(ResourcesTest, ANameTooLongForItsTitleIsElidedKeepingItsExtension)
{
    ResourcesWindow bench;
    const QString name = "the-great-big-castle-in-the-sky-at-night.bmp";
    bench.putPicture(name, qRgb(0, 255, 0));
    const QLabel& title = *bench.open().ShowBackgroundTitle[0];
    EXPECT_NE(title.text(), name);
    EXPECT_TRUE(title.text().startsWith("the-"));
    EXPECT_TRUE(title.text().endsWith(".bmp"));
    // Measured in the label's own font, so the check holds whichever font the machine supplies.
    EXPECT_LE(title.fontMetrics().horizontalAdvance(title.text()), title.width());
}

TEST(ResourcesTest, AGameWithoutBackgroundsShowsEmptySlots)
{
    ResourcesWindow bench;
    bench.putPicture("icon.bmp", qRgb(255, 255, 255));
    Resources& w = bench.open();
    EXPECT_TRUE(w.BackgroundNames.empty());
    EXPECT_EQ(titles(w), std::vector<std::string>(4));
    // With no names, count minus one would be -1; the bar has to stay at 0.
    EXPECT_EQ(w.BackgroundScroll->maximum(), 0);
}

// As the README says: Add and Remove do nothing; a background comes by copying its file.
TEST(ResourcesTest, AddAndRemoveDoNothingAsTheReadmeSays)
{
    ResourcesWindow bench;
    bench.putPicture("b.bmp", qRgb(0, 255, 0));
    Resources& w = bench.open();
    // Files and windows are recorded before the clicks, so that anything a button creates, removes
    // or opens shows up as a difference afterwards.
    const QStringList files = QDir(bench.path("games/test")).entryList(QDir::Files);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const QString limits = readmeLimits();
    for (QPushButton* button : {w.AddBackground, w.Command1}) {
        SCOPED_TRACE(button->text().toStdString());
        button->click();
        // Serves queued events, so that an effect the click merely posted would also be seen by
        // the checks.
        QCoreApplication::processEvents();
        EXPECT_TRUE(limits.contains(readmeQuote(button->text())));
    }
    EXPECT_TRUE(bench.dialogs.messages.empty());
    EXPECT_EQ(QApplication::topLevelWidgets(), windows);
    EXPECT_EQ(QDir(bench.path("games/test")).entryList(QDir::Files), files);
    EXPECT_EQ(w.BackgroundNames, std::vector<std::string>{"b.bmp"});
}

TEST(ResourcesTest, DarkGreyWithWhiteLabels)
{
    ResourcesWindow bench;
    Resources& w = bench.open();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(64, 64, 64));
    for (const QLabel* label : {w.Label1[0], w.Label1[1], w.ShowBackgroundTitle[0]})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(w.Label1[0]->text(), "Backgrounds");
    EXPECT_EQ(w.Label1[1]->text(), "Sprites");
}

}  // namespace

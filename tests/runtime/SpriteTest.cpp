// Sprites: movement and headings, Unmove, CopyFrom, the trace line, drawing with the
// world-to-screen conversion, and the map-square check after a move.
#include "runtime/QZSprite.h"

#include "fakes/RecordingRunHooks.h"
#include "fakes/Values.h"
#include "platform/Gdi.h"
#include "runtime/QZContext.h"
#include "runtime/QZGraphic.h"
#include "runtime/QZInterpreter.h"
#include "runtime/QZMap.h"
#include "runtime/TempGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Checks sprites at three levels: bare ones for movement, ones created in a started run for
// properties, copying and drawing, and one on a small map for the mapchange check. The conversion
// tests call the interpreter's world-to-screen functions directly, which take their scale from the
// global context's Display. Fixtures that draw or convert therefore set that image to a known size
// first. World coordinates run from -100 to 100 across the display, with y pointing up.
constexpr double Pi = 3.14159265358979;
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// changeDirection adds to the heading, so the result equals the argument just because a new sprite
// starts at 0.
QZSprite headedSprite(double direction, double speed)
{
    QZSprite sprite;
    sprite.changeDirection(direction);
    sprite.setSpeed(speed);
    return sprite;
}

struct Position {
    double x;
    double y;
    double z;
};

struct MoveCase {
    const char* what;
    double direction;
    double speed;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*act)(QZSprite& s);
    Position expected;
};

// Positions are compared exactly, so expected values that are not whole are computed with the same
// expression and the same shortened Pi as the move.
TEST(SpriteMovement, EachMoveChangesThePositionAsItsTableSays)
{
    const double tinyX = std::cos(90 * Pi / 180) * 2;  // not 0: pi is cut at 14 decimals
    const MoveCase cases[] = {
        {"move at heading 0", 0, 2, [](QZSprite& s) { s.move(); }, {2, 0, 0}},
        {"move at heading 90", 90, 2, [](QZSprite& s) { s.move(); }, {tinyX, 2, 0}},
        {"move at heading 180", 180, 1, [](QZSprite& s) { s.move(); },
         {std::cos(180 * Pi / 180), std::sin(180 * Pi / 180), 0}},
        {"moveforward ignores the speed", 0, 0, [](QZSprite& s) { s.moveforward(5); }, {5, 0, 0}},
        {"moveforward at heading 90", 90, 7, [](QZSprite& s) { s.moveforward(2); }, {tinyX, 2, 0}},
        {"moveLeft", 0, 1, [](QZSprite& s) { s.moveLeft(3); }, {-3, 0, 0}},
        {"moveLeft by a negative distance", 0, 1, [](QZSprite& s) { s.moveLeft(-3); }, {3, 0, 0}},
        {"moveright", 0, 1, [](QZSprite& s) { s.moveright(4); }, {4, 0, 0}},
        {"moveUp", 0, 1, [](QZSprite& s) { s.moveUp(4); }, {0, 4, 0}},
        {"moveDown", 0, 1, [](QZSprite& s) { s.moveDown(4); }, {0, -4, 0}},
        {"moveHigher", 0, 1, [](QZSprite& s) { s.moveHigher(4); }, {0, 0, 4}},
        {"moveLower", 0, 1, [](QZSprite& s) { s.moveLower(4); }, {0, 0, -4}},
        {"nothing is clamped", 0, 1, [](QZSprite& s) { s.moveright(1000); }, {1000, 0, 0}},
        {"setSpeed does not move", 0, 1, [](QZSprite& s) { s.setSpeed(9); }, {0, 0, 0}},
        {"changeDirection does not move", 0, 1, [](QZSprite& s) { s.changeDirection(45); },
         {0, 0, 0}},
    };
    for (const MoveCase& c : cases) {
        QZSprite sprite = headedSprite(c.direction, c.speed);
        c.act(sprite);
        EXPECT_EQ(sprite.x, c.expected.x) << c.what;
        EXPECT_EQ(sprite.y, c.expected.y) << c.what;
        EXPECT_EQ(sprite.z, c.expected.z) << c.what;
    }
    // Pi is short by about 3.24e-15, so the cosine of its half is about 1.62e-15, and twice that
    // is 3.2e-15. The full constant would give about 1.2e-16, which the next check tells apart.
    EXPECT_NEAR(tinyX, 3.2e-15, 0.1e-15);
    EXPECT_NE(tinyX, std::cos(std::numbers::pi / 2) * 2);
}

// changeDirection and changeSpeed are relative and recompute dx and dy: 90 plus 360 stays 450, and
// speed 3 changed by -1 becomes 2.
TEST(SpriteMovement, StepsFollowHeadingAndSpeedAndTheHeadingIsNeverWrapped)
{
    QZSprite sprite = headedSprite(90, 3);
    sprite.changeDirection(360);
    EXPECT_EQ(sprite.Direction, 450);
    // Near and not equal, because the error of the shortened Pi grows with the angle: at 450
    // degrees dx is about 2.4e-14, at 90 about 0.5e-14.
    EXPECT_NEAR(sprite.dx, std::cos(90 * Pi / 180) * 3, 1e-13);
    EXPECT_NEAR(sprite.dy, 3, 1e-13);

    sprite.changeSpeed(-1);
    EXPECT_EQ(sprite.speed, 2);
    EXPECT_EQ(sprite.dx, std::cos(450 * Pi / 180) * 2);
    EXPECT_EQ(sprite.dy, std::sin(450 * Pi / 180) * 2);
}

// There is one saved position, overwritten by each move. After moveright(5) and moveUp(2) it holds
// 5, 0, so Unmove takes back the 2 and not the 5.
TEST(SpriteMovement, UnmoveGoesBackToThePositionBeforeTheLastMove)
{
    QZSprite sprite = headedSprite(0, 1);
    sprite.moveright(5);
    sprite.moveUp(2);
    sprite.setSpeed(4);  // not a move: keeps the old position
    sprite.Unmove();
    EXPECT_EQ(sprite.x, 5);
    EXPECT_EQ(sprite.y, 0);
    sprite.Unmove();  // the old position stays: a second Unmove is the same as one
    EXPECT_EQ(sprite.x, 5);
    EXPECT_EQ(sprite.y, 0);

    // A move along z saves x and y as well, so undoing it leaves them at 5, 0.
    sprite.moveHigher(1);
    sprite.Unmove();
    EXPECT_EQ(sprite.z, 0);
    EXPECT_EQ(sprite.x, 5);
    EXPECT_EQ(sprite.y, 0);
}

// destroy sets two flags and leaves the position readable.
TEST(Sprite, DestroyMarksTheSpriteOnly)
{
    QZSprite sprite;
    sprite.x = 4;
    sprite.destroy();
    EXPECT_TRUE(sprite.deleted);
    EXPECT_TRUE(sprite.destroyMe);
    EXPECT_EQ(sprite.x, 4);
}

// A started run whose game folder holds the graphic "ball": a 10 x 2 white picture.
class SpriteInGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage image(10, 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        game.writeGraphic("ball", image);
        QImage wide(102, 2, QImage::Format_RGB32);
        wide.fill(Qt::white);
        game.writeGraphic("wide", wide);
        // The context is one global object shared with other tests, so it is reset before it is
        // started.
        ctx.Reset();
        ctx.Start();
        // The size fixes the scale at 2.4 pixels for each world unit, on which the pixel numbers
        // in the drawing tests rest.
        ctx.screen().Display = QImage(480, 480, QImage::Format_RGB32);
    }

    QZSprite created(double x, double y, const std::string& graphic = "ball")
    {
        QZSprite sprite;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a sprite.
        EXPECT_TRUE(sprite.SetProperties(ctx, "ball", numberValue(7), 90, 2, x, y, 0, graphic, -999999));
        return sprite;
    }

    TempGame game;
    QZContext& ctx = QZInterpreter::GlobalContext();
};

TEST_F(SpriteInGame, SetPropertiesFillsTheSpriteAndSharesTheTag)
{
    const QZLValue tag = numberValue(7);
    QZSprite sprite;
    // Set beforehand to show that SetProperties clears map flags left from earlier use.
    sprite.mapState.setField(2, true);
    ASSERT_TRUE(sprite.SetProperties(ctx, "ball", tag, 90, 2, 10, -20.5, 3, "ball", -999999));
    // Compares the handles: the sprite holds the very object it was given, unlike a sprite filled
    // by CopyFrom.
    EXPECT_EQ(sprite.getTag(), tag);
    EXPECT_EQ(sprite.Class, "ball");
    EXPECT_EQ(sprite.id, -999999);
    EXPECT_EQ(sprite.oldX, 10);
    EXPECT_EQ(sprite.oldY, -20.5);
    EXPECT_EQ(sprite.oldZ, 3);
    EXPECT_EQ(sprite.dy, 2);
    EXPECT_FALSE(sprite.getYellow());
    ASSERT_TRUE(sprite.Graphic);
    EXPECT_EQ(sprite.Graphic->getName(), "ball");
    sprite.Unmove();  // right after creation: stays where it was made
    EXPECT_EQ(sprite.x, 10);
    EXPECT_EQ(sprite.y, -20.5);
}

// A missing graphic is told by the return value alone, and reporting it is left to the caller. The
// id stays 0 and does not become 5, so a failed call has not taken over the new id.
TEST_F(SpriteInGame, SetPropertiesFailsWithoutItsGraphicAndReportsNothing)
{
    RecordingRunHooks hooks;
    QZSprite sprite;
    EXPECT_FALSE(sprite.SetProperties(ctx, "ball", numberValue(1), 0, 0, 0, 0, 0, "nothere", 5));
    EXPECT_EQ(sprite.id, 0);
    EXPECT_TRUE(hooks.runtimeErrors.empty());
}

// The source is given values that differ from a new sprite's, so a field left out of CopyFrom
// shows up here. A field added to the sprite needs a line in both halves of this test.
TEST_F(SpriteInGame, CopyFromCopiesEveryFieldButMakesItsOwnTag)
{
    QZSprite source = created(10, -20.5);
    source.moveright(1);
    source.flavor = 3;
    source.visible = true;
    source.CurrentNumber = 4;
    source.clicked = true;
    source.mapState.setField(5, true);
    source.destroy();

    QZSprite copy;
    copy.CopyFrom(source);
    // One comparison covers class, tag value, position, speed, heading and graphic name; what the
    // trace line does not show is checked separately below.
    EXPECT_EQ(copy.toString(), source.toString());
    EXPECT_EQ(copy.Graphic, source.Graphic);  // shared with the cache
    // Two different tag objects with the same value 7, so replacing the contents of one does not
    // reach the other sprite.
    EXPECT_NE(copy.tag, source.tag);
    EXPECT_EQ(copy.tag->getRealVal(), 7);
    EXPECT_EQ(copy.oldX, 10);
    EXPECT_EQ(copy.dx, source.dx);
    EXPECT_EQ(copy.dy, source.dy);
    EXPECT_EQ(copy.id, -999999);
    EXPECT_EQ(copy.flavor, 3);
    EXPECT_TRUE(copy.visible);
    EXPECT_EQ(copy.CurrentNumber, 4);
    EXPECT_TRUE(copy.clicked);
    EXPECT_TRUE(copy.getBlue());
    EXPECT_TRUE(copy.destroyMe);
    EXPECT_TRUE(copy.deleted);
    // The source moved from 10 to 11 before the copy, and the saved 10 came along with it.
    copy.Unmove();  // its own position before its last move
    EXPECT_EQ(copy.x, 10);
}

// The class is written in capitals and numbers with two decimals and no thousands separator. A
// text tag is put in quotes, a number tag is not.
TEST_F(SpriteInGame, TheTraceLineShowsClassTagPositionSpeedHeadingAndGraphic)
{
    QZSprite sprite = created(10, -20.5);
    EXPECT_EQ(sprite.toString(),
              "BALL 7 (10.00, -20.50, 0.00) Speed=2.00 Direction=90.00 Graphic=ball");
    auto tag = std::make_shared<QZLValueExp>();
    tag->String2QZText("hi");
    sprite.tag = tag;
    sprite.moveLower(1234.5);
    EXPECT_EQ(sprite.toString(),
              "BALL \"hi\" (10.00, -20.50, -1234.50) Speed=2.00 Direction=90.00 Graphic=ball");
}

struct DrawCase {
    const char* what;
    double x;
    bool drawn;
};

// The wide graphic (102 pixels) reaches the display's edge column from up to 51 pixels out,
// so that column shows whether the sprite was drawn.
TEST_F(SpriteInGame, OnlySpritesLessThan50PixelsOffTheDisplayAreDrawn)
{
    // The inverse of the conversion for a display 480 wide: pixel 240 gives world 0, and pixel -49
    // gives about -120.42.
    auto worldX = [](double pixel) { return pixel / 480 * 200 - 100; };
    // The limit is exclusive on both sides. At centre -50 the wide picture would span columns -101
    // to 0, and at 530 columns 479 to 580, so it would touch the edge if it were drawn.
    const DrawCase cases[] = {
        {"centre 49 pixels left of the display", worldX(-49), true},
        {"centre 50 pixels left", worldX(-50), false},
        {"centre 49 pixels right of the last column", worldX(480 + 49), true},
        {"centre 50 pixels right", worldX(480 + 50), false},
        {"x is NaN", NaN, false},
        {"x is infinite", Inf, false},
        {"x beyond the int range", 1e10, false},
    };
    for (const DrawCase& c : cases) {
        QImage& display = ctx.screen().Display;
        // Grey again for each case, so that a white edge pixel can come from no earlier sprite.
        Gdi::Clear(display, 0x808080);
        QZSprite sprite = created(c.x, 0, "wide");
        sprite.Draw(ctx);
        // NaN compares false and so looks at the right edge, as do the large values.
        const int edge = c.x < 0 ? 0 : 479;
        EXPECT_EQ(display.pixel(edge, 240) == qRgb(255, 255, 255), c.drawn) << c.what;
    }
}

// World 0, 0 is pixel 240, 240. Half the 10 x 2 picture is taken off, so it covers columns 235 to
// 244 and rows 239 to 240, and the pixels just outside stay black.
TEST_F(SpriteInGame, ASpriteIsDrawnCentredOnItsPixel)
{
    QImage& display = ctx.screen().Display;
    Gdi::Clear(display, 0x000000);
    QZSprite sprite = created(0, 0);
    sprite.Draw(ctx);
    EXPECT_EQ(display.pixel(235, 239), qRgb(255, 255, 255));
    EXPECT_EQ(display.pixel(244, 240), qRgb(255, 255, 255));
    EXPECT_EQ(display.pixel(234, 240), qRgb(0, 0, 0));
    EXPECT_EQ(display.pixel(245, 240), qRgb(0, 0, 0));
    EXPECT_EQ(display.pixel(240, 241), qRgb(0, 0, 0));
}

struct ScreenCase {
    const char* what;
    double world;
    bool representable;
    std::int32_t pixel;
};

class WorldToScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Display belongs to the global context, so it is kept here and put back in TearDown
        // for the tests that follow.
        saved = display();
        display() = QImage(480, 480, QImage::Format_RGB32);
    }
    void TearDown() override { display() = saved; }
    static QImage& display() { return QZInterpreter::GlobalContext().screen().Display; }

    QImage saved;
};

// The pixel is (x + 100) / 200 * 480, rounded: -96.875 gives 7.5 and so 8, -90.625 gives 22.5 and
// so 22. World 100 gives 480, one past the last column, so a true result does not mean that the
// pixel is on the display.
TEST_F(WorldToScreen, XRunsLeftToRightWithHalvesToEven)
{
    const ScreenCase cases[] = {
        {"left edge", -100, true, 0},
        {"centre", 0, true, 240},
        {"right edge", 100, true, 480},
        {"7.5 goes down to 8", -96.875, true, 8},
        {"22.5 goes down to 22", -90.625, true, 22},
        {"far out but representable", 1e6, true, 2400240},
        {"NaN", NaN, false, 0},
        {"infinity", Inf, false, 0},
        {"minus infinity", -Inf, false, 0},
        {"beyond the int range", 1e10, false, 0},
        {"beyond it to the left", -1e10, false, 0},
        {"the largest double", std::numeric_limits<double>::max(), false, 0},
    };
    for (const ScreenCase& c : cases) {
        // Starts at 0, so the failing rows also check that no other value is left in the output.
        std::int32_t pixel = 0;
        EXPECT_EQ(QZInterpreter::WorldToScreenX(c.world, pixel), c.representable) << c.what;
        EXPECT_EQ(pixel, c.pixel) << c.what;
    }
}

// The axis is flipped before rounding: 96.875 lies 3.125 below the top, which is 7.5 pixels and
// goes to 8.
TEST_F(WorldToScreen, YRunsTopToBottom)
{
    const ScreenCase cases[] = {
        {"top edge", 100, true, 0},
        {"centre", 0, true, 240},
        {"bottom edge", -100, true, 480},
        {"7.5 goes to 8", 96.875, true, 8},
        {"22.5 goes to 22", 90.625, true, 22},
        {"NaN", NaN, false, 0},
        {"minus infinity", -Inf, false, 0},
        {"beyond the int range", -1e10, false, 0},
    };
    for (const ScreenCase& c : cases) {
        std::int32_t pixel = 0;
        EXPECT_EQ(QZInterpreter::WorldToScreenY(c.world, pixel), c.representable) << c.what;
        EXPECT_EQ(pixel, c.pixel) << c.what;
    }
}

TEST_F(WorldToScreen, TheScaleIsTheDisplaysSize)
{
    // Unequal sides show that x uses the width and y the height: 150 / 200 * 200 is 150, and 50 /
    // 200 * 100 is 25.
    display() = QImage(200, 100, QImage::Format_RGB32);
    std::int32_t px = 0;
    std::int32_t py = 0;
    ASSERT_TRUE(QZInterpreter::WorldToScreenX(50, px));
    ASSERT_TRUE(QZInterpreter::WorldToScreenY(50, py));
    EXPECT_EQ(px, 150);
    EXPECT_EQ(py, 25);
}

// The real context, with the events that UpdateMap queues recorded instead.
class RecordingEventsContext : public QZContext {
public:
    std::vector<std::string> triggered;
    // Set to false to act as a full queue; the event is recorded all the same.
    bool accept = true;

    bool TriggerEvent(int s, const std::string& evt, int s2) override
    {
        triggered.push_back(std::to_string(s) + " " + evt + " " + std::to_string(s2));
        return accept;
    }
};

// A 2 x 2 map: the top-left square red, the top-right red too, the bottom-left blue.
class UpdateMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.Create(2, 2);
        // Squares are numbered row by row from the top left, and the second argument is the flag:
        // 0 is red, 5 is blue. Square 3, bottom right, stays clear.
        map.set_offset(0, 0, true);
        map.set_offset(1, 0, true);
        map.set_offset(2, 5, true);
        // This number must come back as the first part of each recorded event.
        sprite.CurrentNumber = 3;
    }
    // Writes the coordinates directly, so neither heading nor speed plays a part.
    void moveTo(double x, double y)
    {
        sprite.x = x;
        sprite.y = y;
    }

    QZMap map;
    QZSprite sprite;
    RecordingEventsContext ctx;
};

TEST_F(UpdateMap, ANewSquareWithOtherFlagsQueuesMapchange)
{
    moveTo(-50, 50);
    EXPECT_TRUE(sprite.UpdateMap(ctx, map));
    EXPECT_TRUE(sprite.getRed());
    EXPECT_EQ(ctx.triggered, (std::vector<std::string>{"3 mapchange -1"}));
}

// The flags are compared, not the squares: going from one red square to the other queues nothing,
// while stepping onto the clear one does.
TEST_F(UpdateMap, FlagsEqualToTheLastSquaresQueueNothing)
{
    moveTo(-50, 50);
    sprite.UpdateMap(ctx, map);
    moveTo(50, 50);
    EXPECT_TRUE(sprite.UpdateMap(ctx, map));
    moveTo(50, -50);  // a clear square, but the sprite was on red: that is a change
    EXPECT_TRUE(sprite.UpdateMap(ctx, map));
    EXPECT_FALSE(sprite.getRed());
    EXPECT_EQ(ctx.triggered, (std::vector<std::string>{"3 mapchange -1", "3 mapchange -1"}));
}

TEST_F(UpdateMap, OffTheGridOrBeyondTheIntRangeKeepsTheLastFlags)
{
    moveTo(-50, 50);
    sprite.UpdateMap(ctx, map);
    // World 100 on the right and -100 at the bottom are already off the grid. The sprite starts on
    // red, so flags cleared by mistake would show, and so would a second event.
    const Position offGrid[] = {{100, 0, 0}, {0, -100, 0}, {-1e12, 50, 0}, {NaN, 50, 0},
                                {-50, Inf, 0}, {-50, std::numeric_limits<double>::max(), 0}};
    for (const Position& p : offGrid) {
        moveTo(p.x, p.y);
        EXPECT_TRUE(sprite.UpdateMap(ctx, map));
        EXPECT_TRUE(sprite.getRed());
    }
    EXPECT_EQ(ctx.triggered.size(), 1u);
}

TEST_F(UpdateMap, AMapchangeTheQueueRefusesIsPassedUpward)
{
    ctx.accept = false;
    moveTo(-50, -50);
    EXPECT_FALSE(sprite.UpdateMap(ctx, map));
    // The flags are updated although the event was refused, so the false result is the caller's
    // sign that the change went unannounced.
    EXPECT_TRUE(sprite.getBlue());
}

// Both points lie above 0, so without rounding they would fall in the same row; the change from
// blue to red comes from the rounding alone.
TEST_F(UpdateMap, ThePositionIsRoundedToTheNearestWithHalvesToEven)
{
    // Rows meet at y = 0.5: 0.5 rounds to 0, the bottom row; 0.7 to 1, the top row.
    moveTo(-50, 0.5);
    sprite.UpdateMap(ctx, map);
    EXPECT_TRUE(sprite.getBlue());
    moveTo(-50, 0.7);
    sprite.UpdateMap(ctx, map);
    EXPECT_TRUE(sprite.getRed());
}

}  // namespace

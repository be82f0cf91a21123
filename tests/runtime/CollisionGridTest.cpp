// The collision grid against the rule as written, every pair tested in list order, over
// many random games: moves, UNMOVE, creations, deletions and compaction, with positions on
// and off the 6-unit boundary, on cell edges, far out, huge, NaN and infinite.
#include "runtime/CollisionGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using Sprites = std::vector<std::shared_ptr<QZSprite>>;

std::vector<int> allPairs(const Sprites& sprites, int count, int s)
{
    std::vector<int> found;
    for (int j = 0; j < count; ++j)
        if (j != s && CollisionGrid::closeEnough(*sprites[std::size_t(s)], *sprites[std::size_t(j)]))
            found.push_back(j);
    return found;
}

constexpr double Huge = std::numeric_limits<double>::max();

// Coordinates that make boundary cases likely: whole numbers a multiple of 6 apart,
// a hair inside or outside the box, cell edges, not finite, and crowds far out: each game
// has a far place per axis, where doubles may lie further apart than the box.
class Positions {
public:
    explicit Positions(unsigned seed) : random(seed), farX(farPlace()), farY(farPlace()) {}

    double next(double far)
    {
        static const double special[] = {
            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), 1e13, -1e13, 1e13 + 4, 511.99, 512, -512,
            -512.0001, 6, -6, 0, -0.0, 5.999999999999999, 6.000000000000001, 7.999999999999999, 8,
            -8, -5e-324, 5e-324, Huge, -Huge};
        switch (pick(0, 11)) {
        case 0:
            return special[std::size_t(pick(0, std::size(special) - 1))];
        case 1:
        case 2:
            return 6.0 * pick(-20, 20);
        case 3:
            return 6.0 * pick(-20, 20) + (pick(0, 1) ? 1e-9 : -1e-9);
        case 4:
        case 5:
            return far + pick(-30, 30) + std::uniform_real_distribution<double>(0, 1)(random);
        case 6:
            return stepDoubles(far, pick(-3, 3));
        default:
            return pick(-110, 110) + std::uniform_real_distribution<double>(0, 1)(random);
        }
    }
    double nextX() { return next(farX); }
    double nextY() { return next(farY); }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

private:
    // Far out, past the edge where doubles lie more than 6 apart, past 2^63, and at the
    // largest double.
    double farPlace()
    {
        static const double places[] = {1000,  -1000,   1e6,     -4e9,   0x1p53, -0x1p55, 0x1p56, 0x1p62,
                                        0x1p63, -0x1p63, 0x1p64, 1e19,   -1e300, Huge,    -Huge};
        return places[std::size_t(pick(0, std::size(places) - 1))];
    }
    static double stepDoubles(double from, int steps)
    {
        for (; steps > 0; --steps)
            from = std::nextafter(from, Huge);
        for (; steps < 0; ++steps)
            from = std::nextafter(from, -Huge);
        return from;
    }

    std::mt19937 random;
    double farX;
    double farY;
};

void place(QZSprite& sprite, Positions& positions)
{
    sprite.x = sprite.oldX = positions.nextX();
    sprite.y = sprite.oldY = positions.nextY();
}

TEST(CollisionGridTest, FindsExactlyTheAllPairsCollisionsInListOrder)
{
    int checks = 0;
    int collisions = 0;
    for (unsigned game = 1; game <= 200; ++game) {
        Positions positions(game);
        CollisionGrid grid;
        Sprites sprites;
        int count = 0;
        const auto create = [&] {
            sprites.resize(std::size_t(count));  // a slot above count is left over
            sprites.push_back(std::make_shared<QZSprite>());
            place(*sprites[std::size_t(count)], positions);
            ++count;
        };
        for (int i = positions.pick(1, 120); i > 0; --i)
            create();
        for (int step = 0; step < 30; ++step) {
            for (int move = positions.pick(0, 3 * count); move > 0 && count > 0; --move) {
                const int s = positions.pick(0, count - 1);
                QZSprite& mover = *sprites[std::size_t(s)];
                switch (positions.pick(0, 5)) {
                case 0:
                    mover.Unmove();
                    break;
                case 1:
                    place(mover, positions);
                    break;
                case 2:
                    mover.destroyMe = mover.deleted = true;  // still collides until compaction
                    break;
                default:
                    mover.moveLeft(positions.pick(-8, 8));
                    mover.moveUp(positions.pick(-8, 8) * 0.75);
                }
                std::vector<int> found;
                grid.collisionsOf(sprites, count, s, found);
                ASSERT_EQ(found, allPairs(sprites, count, s)) << "game " << game << " step " << step;
                ++checks;
                collisions += int(found.size());
                if (positions.pick(0, 20) == 0)
                    create();
            }
            // The end of a step: the last sprite takes a deleted one's slot.
            for (int i = 0; i < count;) {
                if (sprites[std::size_t(i)]->deleted) {
                    sprites[std::size_t(i)]->CopyFrom(*sprites[std::size_t(count - 1)]);
                    --count;
                    grid.invalidate();
                } else {
                    ++i;
                }
            }
        }
    }
    // The random games must really collide, or the comparison shows nothing.
    EXPECT_GT(checks, 50000);
    EXPECT_GT(collisions, 5000);
}

// Two sprites at the places given, each in turn the mover: what the grid finds for each.
std::array<std::vector<int>, 2> foundByEach(double x1, double y1, double x2, double y2)
{
    Sprites sprites{std::make_shared<QZSprite>(), std::make_shared<QZSprite>()};
    sprites[0]->x = x1;
    sprites[0]->y = y1;
    sprites[1]->x = x2;
    sprites[1]->y = y2;
    CollisionGrid grid;
    std::array<std::vector<int>, 2> found;
    for (int s : {0, 1})
        grid.collisionsOf(sprites, 2, s, found[std::size_t(s)]);
    return found;
}

TEST(CollisionGridTest, NaNAndInfinitePositionsNeverCollide)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double x1, y1, x2, y2;
    } cases[] = {
        {"both NaN", nan, nan, nan, nan},
        {"NaN x beside a sprite", nan, 0, 0, 0},
        {"both at infinity", inf, inf, inf, inf},
        {"infinity against far out", inf, 0, 1e300, 0},
        {"minus infinity y", 0, -inf, 0, -inf},
        {"NaN y at the largest double", Huge, nan, Huge, nan},
        {"infinity against the largest double", inf, 0, Huge, 0},
    };
    for (const auto& c : cases) {
        const auto found = foundByEach(c.x1, c.y1, c.x2, c.y2);
        for (int s : {0, 1})
            EXPECT_TRUE(found[std::size_t(s)].empty()) << c.name << ", mover " << s;
    }
}

// Far out and at huge places the grid finds what the rule finds, whose subtraction may give
// 0 for distinct places or infinity for finite ones.
TEST(CollisionGridTest, FarAndHugePositionsCollideAsTheRuleSays)
{
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        bool collide;
    } cases[] = {
        {"far below, 5 apart", 0, -1000, 5, -1000, true},
        {"far below, 6 apart", 0, -1000, 6, -1000, false},
        {"a million out on both axes", 1e6, -1e6, 1e6 - 5.5, -1e6 + 0.5, true},
        {"either side of a cell edge far out", -4e9 - 0.5, 7, -4e9 + 5, 2, true},
        {"a whole cell between them", 1e6 - 8, 0, 1e6 + 1, 0, false},
        {"doubles 4 apart across a cell edge", 0x1p55 - 4, 0, 0x1p55, 0, true},
        {"neighbouring doubles 8 apart", 0x1p55, 0, 0x1p55 + 8, 0, false},
        {"doubles 1024 apart below 2^63", 0x1p63 - 1024, 0, 0x1p63, 0, false},
        {"both at 2^63", 0x1p63, 3, 0x1p63, -2, true},
        {"both at minus 2^63", -0x1p63, 0, -0x1p63, 0, true},
        {"both at 1e300", 1e300, 1e300, 1e300, 1e300, true},
        {"both at the largest double", Huge, -Huge, Huge, -Huge, true},
        {"the largest doubles either side", Huge, 0, -Huge, 0, false},
        {"the largest and the next double down", Huge, 0, std::nextafter(Huge, 0.0), 0, false},
        {"the smallest negative double beside 5.9", -5e-324, 0, 5.9, 0, true},
        {"the smallest negative double beside -5.9", -5e-324, 0, -5.9, 0, true},
        {"minus zero beside 5.9", -0.0, -0.0, 5.9, 5.9, true},
    };
    for (const auto& c : cases) {
        const auto found = foundByEach(c.x1, c.y1, c.x2, c.y2);
        for (int s : {0, 1})
            EXPECT_EQ(found[std::size_t(s)], c.collide ? std::vector<int>{1 - s} : std::vector<int>{})
                << c.name << ", mover " << s;
    }
}

}  // namespace

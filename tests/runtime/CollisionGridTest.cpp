// The collision grid against the rule as written, every pair tested in list order, over
// many random games: moves, UNMOVE, creations, deletions and compaction, with positions on
// and off the 6-unit boundary, on the grid's edges, far out, NaN and infinite.
#include "runtime/CollisionGrid.h"

#include <gtest/gtest.h>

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

// Coordinates that make boundary cases likely: whole numbers a multiple of 6 apart,
// a hair inside or outside the box, the grid's own edges, far out and not finite.
class Positions {
public:
    explicit Positions(unsigned seed) : random(seed) {}

    double next()
    {
        static const double special[] = {
            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), 1e13, -1e13, 1e13 + 4, 511.99, 512, -512,
            -512.0001, 6, -6, 0, 5.999999999999999, 6.000000000000001};
        switch (pick(0, 9)) {
        case 0:
            return special[std::size_t(pick(0, std::size(special) - 1))];
        case 1:
        case 2:
            return 6.0 * pick(-20, 20);
        case 3:
            return 6.0 * pick(-20, 20) + (pick(0, 1) ? 1e-9 : -1e-9);
        default:
            return pick(-110, 110) + std::uniform_real_distribution<double>(0, 1)(random);
        }
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

private:
    std::mt19937 random;
};

void place(QZSprite& sprite, Positions& positions)
{
    sprite.x = sprite.oldX = positions.next();
    sprite.y = sprite.oldY = positions.next();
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
    };
    for (const auto& c : cases) {
        Sprites sprites{std::make_shared<QZSprite>(), std::make_shared<QZSprite>()};
        sprites[0]->x = c.x1;
        sprites[0]->y = c.y1;
        sprites[1]->x = c.x2;
        sprites[1]->y = c.y2;
        CollisionGrid grid;
        std::vector<int> found;
        for (int s : {0, 1}) {
            grid.collisionsOf(sprites, 2, s, found);
            EXPECT_TRUE(found.empty()) << c.name << ", mover " << s;
        }
    }
}

}  // namespace

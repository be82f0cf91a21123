// The collision grid: cells of 8 units, wider than the collision box, so that two sprites
// closer than 6 units on an axis always lie in the same or neighbouring cells.
#include "runtime/CollisionGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double CellSize = 8;

}  // namespace

bool CollisionGrid::closeEnough(const QZSprite& a, const QZSprite& b)
{
    return std::abs(b.getX() - a.getX()) < CollisionBox && std::abs(b.getY() - a.getY()) < CollisionBox;
}

int CollisionGrid::cellAt(const QZSprite& sprite)
{
    if (!std::isfinite(sprite.getX()) || !std::isfinite(sprite.getY()))
        return Never;
    const double column = std::floor(sprite.getX() / CellSize) + Side / 2;
    const double row = std::floor(sprite.getY() / CellSize) + Side / 2;
    if (column < 0 || column >= Side || row < 0 || row >= Side)
        return Far;
    return int(row) * Side + int(column);
}

void CollisionGrid::collisionsOf(const std::vector<std::shared_ptr<QZSprite>>& sprites, int count, int s,
                                 std::vector<int>& out)
{
    out.clear();
    sync(sprites, count);
    const int cell = cellAt(*sprites[std::size_t(s)]);
    if (cell != cellOf[std::size_t(s)]) {
        remove(s);
        insert(s, cell);
    }
    const QZSprite& mover = *sprites[std::size_t(s)];
    if (cell == Never)
        return;
    if (cell == Far) {
        // Rare: a sprite far out is tested against all, as the rule is written.
        for (int j = 0; j < count; ++j)
            if (j != s && closeEnough(mover, *sprites[std::size_t(j)]))
                out.push_back(j);
        return;
    }
    gatherAround(cell, out);
    out.insert(out.end(), farSlots.begin(), farSlots.end());
    std::erase_if(out, [&](int j) { return j == s || !closeEnough(mover, *sprites[std::size_t(j)]); });
    std::sort(out.begin(), out.end());
}

void CollisionGrid::sync(const std::vector<std::shared_ptr<QZSprite>>& sprites, int count)
{
    if (!valid || count < placed) {
        head.assign(std::size_t(Side) * Side, -1);
        farSlots.clear();
        placed = 0;
        valid = true;
    }
    if (std::size_t(count) > cellOf.size()) {
        cellOf.resize(std::size_t(count));
        next.resize(std::size_t(count));
        previous.resize(std::size_t(count));
    }
    // Sprites created since the last look join where they are now.
    for (; placed < count; ++placed)
        insert(placed, cellAt(*sprites[std::size_t(placed)]));
}

void CollisionGrid::insert(int i, int cell)
{
    const auto slot = std::size_t(i);
    cellOf[slot] = cell;
    if (cell == Far)
        farSlots.push_back(i);
    if (cell < 0)
        return;
    const int first = head[std::size_t(cell)];
    next[slot] = first;
    previous[slot] = -1;
    if (first >= 0)
        previous[std::size_t(first)] = i;
    head[std::size_t(cell)] = i;
}

void CollisionGrid::remove(int i)
{
    const auto slot = std::size_t(i);
    const int cell = cellOf[slot];
    if (cell == Far)
        std::erase(farSlots, i);
    if (cell < 0)
        return;
    if (previous[slot] >= 0)
        next[std::size_t(previous[slot])] = next[slot];
    else
        head[std::size_t(cell)] = next[slot];
    if (next[slot] >= 0)
        previous[std::size_t(next[slot])] = previous[slot];
}

void CollisionGrid::gatherAround(int cell, std::vector<int>& out) const
{
    const int row = cell / Side;
    const int column = cell % Side;
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, Side - 1); ++r)
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, Side - 1); ++c)
            for (int j = head[std::size_t(r * Side + c)]; j >= 0; j = next[std::size_t(j)])
                out.push_back(j);
}

// The collision grid: cells of 8 units, wider than the collision box, so that two sprites
// closer than 6 units on an axis always lie in the same or neighbouring cells.
#include "runtime/CollisionGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace {

constexpr double CellSize = 8;
constexpr std::size_t SmallestTable = 64;

// The neighbours of a cell, so that the one opposite neighbour k is 7 - k.
constexpr int Steps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// A coordinate's cell on one axis. From 2^63 out, where neighbouring doubles lie 2048 units
// apart and only equal coordinates collide, each double is a cell of its own, numbered on
// from 2^61 so that no cell number overflows.
std::int64_t cellOnAxis(double v)
{
    constexpr double Edge = 0x1p63;
    if (std::abs(v) < Edge) {
        // The floor without a library call: the cast cuts toward zero, exactly here.
        const double q = v / CellSize;
        const auto cut = std::int64_t(q);
        return cut - std::int64_t(q < double(cut));
    }
    const std::int64_t rank = (std::int64_t(1) << 61) + std::bit_cast<std::int64_t>(std::abs(v))
                              - std::bit_cast<std::int64_t>(Edge);
    return v < 0 ? -rank : rank;
}

}  // namespace

bool CollisionGrid::closeEnough(const QZSprite& a, const QZSprite& b)
{
    return closeEnough(a.getX(), a.getY(), b.getX(), b.getY());
}

bool CollisionGrid::cellAt(const QZSprite& sprite, Cell& cell)
{
    if (!std::isfinite(sprite.getX()) || !std::isfinite(sprite.getY()))
        return false;
    cell = {cellOnAxis(sprite.getX()), cellOnAxis(sprite.getY())};
    return true;
}

void CollisionGrid::collisionsOf(const std::vector<std::shared_ptr<QZSprite>>& sprites, int count, int s,
                                 std::vector<int>& out)
{
    out.clear();
    if (!valid || placed != count)
        sync(sprites, count);
    const QZSprite& mover = *sprites[std::size_t(s)];
    Cell cell;
    const bool finite = cellAt(mover, cell);
    Slot& slot = placements[std::size_t(s)];
    if (finite && slot.entry != Never && cells[std::size_t(slot.entry)] == cell) {
        slot.x = mover.getX();
        slot.y = mover.getY();
    } else {
        remove(s);
        if (!finite)
            return;
        insert(s, mover, cell);
    }
    gatherAround(mover, s, out);
}

void CollisionGrid::sync(const std::vector<std::shared_ptr<QZSprite>>& sprites, int count)
{
    if (!valid || count < placed) {
        placed = 0;
        rebuild(count);
        valid = true;
    }
    if (std::size_t(count) > placements.size())
        placements.resize(std::size_t(count));
    // Sprites created since the last look join where they are now.
    for (; placed < count; ++placed) {
        const QZSprite& sprite = *sprites[std::size_t(placed)];
        placements[std::size_t(placed)].entry = Never;
        Cell cell;
        if (cellAt(sprite, cell))
            insert(placed, sprite, cell);
    }
}

// A table at least four times the sprites, so that it is never more than half full before
// as many new cells have been entered as there are sprites; the empty cells are dropped.
void CollisionGrid::rebuild(int sprites)
{
    const std::size_t size = std::bit_ceil(std::max(SmallestTable, 4 * std::size_t(sprites + 1)));
    const std::vector<Cell> oldCells = std::exchange(cells, std::vector<Cell>(size));
    heads.assign(size + 1, Free);
    heads[size] = -1;
    around.resize(size);
    missing = int(size);
    shift = 64 - std::countr_zero(size);
    usedEntries = 0;
    for (int i = 0; i < placed; ++i) {
        const int entry = placements[std::size_t(i)].entry;
        if (entry == Never)
            continue;
        const Cell cell = oldCells[std::size_t(entry)];
        const int found = find(cell);
        link(i, heads[std::size_t(found)] == Free ? enter(cell) : found);
    }
}

// The cell's entry, or the free entry where it belongs.
int CollisionGrid::find(const Cell& cell) const
{
    const std::uint64_t hash = (std::uint64_t(cell.column) * 0x9E3779B97F4A7C15u + std::uint64_t(cell.row))
                               * 0xC2B2AE3D27D4EB4Fu;
    const std::size_t mask = cells.size() - 1;
    std::size_t entry = std::size_t(hash >> shift);
    while (heads[entry] != Free && !(cells[entry] == cell))
        entry = (entry + 1) & mask;
    return int(entry);
}

// A new entry for the cell, which has none, linked both ways with its neighbours' entries.
int CollisionGrid::enter(const Cell& cell)
{
    const int entry = find(cell);
    const auto e = std::size_t(entry);
    cells[e] = cell;
    heads[e] = -1;
    ++usedEntries;
    for (int k = 0; k < 8; ++k) {
        const int neighbour = find({cell.column + Steps[k][0], cell.row + Steps[k][1]});
        if (heads[std::size_t(neighbour)] == Free) {
            around[e][std::size_t(k)] = missing;
        } else {
            around[e][std::size_t(k)] = neighbour;
            around[std::size_t(neighbour)][std::size_t(7 - k)] = entry;
        }
    }
    return entry;
}

void CollisionGrid::insert(int i, const QZSprite& sprite, const Cell& cell)
{
    Slot& slot = placements[std::size_t(i)];
    slot.x = sprite.getX();
    slot.y = sprite.getY();
    int entry = find(cell);
    if (heads[std::size_t(entry)] == Free) {
        if (2 * std::size_t(usedEntries + 1) > cells.size())
            rebuild(placed);
        entry = enter(cell);
    }
    link(i, entry);
}

void CollisionGrid::link(int i, int entry)
{
    Slot& slot = placements[std::size_t(i)];
    const int first = heads[std::size_t(entry)];
    slot.entry = entry;
    slot.next = first;
    slot.previous = -1;
    if (first >= 0)
        placements[std::size_t(first)].previous = i;
    heads[std::size_t(entry)] = i;
}

void CollisionGrid::remove(int i)
{
    Slot& slot = placements[std::size_t(i)];
    if (slot.entry == Never)
        return;
    if (slot.previous >= 0)
        placements[std::size_t(slot.previous)].next = slot.next;
    else
        heads[std::size_t(slot.entry)] = slot.next;
    if (slot.next >= 0)
        placements[std::size_t(slot.next)].previous = slot.previous;
    slot.entry = Never;
}

void CollisionGrid::gatherAround(const QZSprite& mover, int s, std::vector<int>& out) const
{
    const double x = mover.getX();
    const double y = mover.getY();
    const auto visit = [&](int entry) {
        for (int j = heads[std::size_t(entry)]; j >= 0;) {
            const Slot& other = placements[std::size_t(j)];
            if (closeEnough(x, y, other.x, other.y) && j != s)
                out.push_back(j);
            j = other.next;
        }
    };
    const int own = placements[std::size_t(s)].entry;
    visit(own);
    for (int neighbour : around[std::size_t(own)])
        visit(neighbour);
    if (out.size() > 1)
        std::sort(out.begin(), out.end());
}

// Finds the sprites that collide with a mover without testing every pair: each sprite
// sits in a cell of a grid without bounds, whose cells are found by hashing their
// coordinates, and a mover looks only at its own cell and the eight around it.
#pragma once

#include "runtime/QZSprite.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

class CollisionGrid {
public:
    static constexpr double CollisionBox = 6;

    // The collision rule: closer than 6 world units on both axes (never true for NaN or
    // infinite positions).
    static bool closeEnough(const QZSprite& a, const QZSprite& b);

    // Forget where the sprites are: slots changed hands (compaction, a new run).
    void invalidate() { valid = false; }
    // Into out, in ascending order: every j < count other than s whose sprite collides with
    // sprite s. Sprite s has just moved; every other sprite is where it was last placed.
    void collisionsOf(const std::vector<std::shared_ptr<QZSprite>>& sprites, int count, int s,
                      std::vector<int>& out);

private:
    struct Cell {
        std::int64_t column = 0;
        std::int64_t row = 0;
        bool operator==(const Cell&) const = default;
    };
    // Where a slot's sprite was last placed: its cell's entry, and its place, read here
    // because the sprites themselves lie scattered in memory.
    struct Slot {
        double x = 0;
        double y = 0;
        int entry = Never;
        int next = -1;      // the next slot in its cell's list
        int previous = -1;  // the previous one, -1 at the head
    };
    static constexpr int Never = -1;  // a slot at a NaN or infinite place: collides with nothing
    static constexpr int Free = -2;   // the head of an entry that holds no cell

    static bool closeEnough(double x1, double y1, double x2, double y2)
    {
        return std::abs(x2 - x1) < CollisionBox && std::abs(y2 - y1) < CollisionBox;
    }
    static bool cellAt(const QZSprite& sprite, Cell& cell);
    void sync(const std::vector<std::shared_ptr<QZSprite>>& sprites, int count);
    void rebuild(int sprites);
    int find(const Cell& cell) const;
    int enter(const Cell& cell);
    void insert(int i, const QZSprite& sprite, const Cell& cell);
    void link(int i, int entry);
    void remove(int i);
    void gatherAround(const QZSprite& mover, int s, std::vector<int>& out) const;

    bool valid = false;
    int placed = 0;
    // The hash table, open addressing, a power of two long: per entry its cell, the head
    // of its list of slots (-1 when empty, Free when no cell) and its eight neighbours'
    // entries (`missing` when they have none). A cell keeps its entry when it empties, until
    // the next rebuild, so that sprites crossing back and forth make no new entries.
    int usedEntries = 0;
    int shift = 64;  // a hash's top bits index the table
    int missing = 0;  // the neighbour of a cell that has no entry: its head is always -1
    std::vector<Cell> cells;
    std::vector<int> heads;
    std::vector<std::array<int, 8>> around;
    std::vector<Slot> placements;
};

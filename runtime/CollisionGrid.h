// Finds the sprites that collide with a mover without testing every pair: each sprite
// sits in a cell of a coarse grid, and a mover looks only at the cells around its own,
// plus the few sprites too far out for the grid.
#pragma once

#include "runtime/QZSprite.h"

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
    static constexpr int Side = 128;  // cells per axis, 8 units each: -512 to 512
    static constexpr int Far = -1;    // finite but outside the grid
    static constexpr int Never = -2;  // NaN or infinite: collides with nothing

    static int cellAt(const QZSprite& sprite);
    void sync(const std::vector<std::shared_ptr<QZSprite>>& sprites, int count);
    void insert(int i, int cell);
    void remove(int i);
    void gatherAround(int cell, std::vector<int>& out) const;

    bool valid = false;
    int placed = 0;
    std::vector<int> head;       // first slot of each cell's list, -1 when empty
    std::vector<int> cellOf;     // per slot: its cell, Far or Never
    std::vector<int> next;       // per slot: the next slot in its cell's list
    std::vector<int> previous;   // per slot: the previous one, -1 at the head
    std::vector<int> farSlots;   // the slots whose cell is Far
};

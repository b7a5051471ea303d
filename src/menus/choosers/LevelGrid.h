// How the level chooser shares its levels out in rows: each kind of level in rows of its own, as
// even as its related levels allow, which stay together in a row.
#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

// A row of the chooser: its runs of related levels (a quiz's mini test and post test of one
// number, the two fish tests of one set), by their places in the list of levels.
struct LevelRow {
    std::vector<std::vector<int>> groups;

    int keys() const;
    bool operator==(const LevelRow&) const = default;
};

// The rows of at most `columns` keys. Plain levels are of one kind, each a group of its own, and so
// are the special tests ("specialtest_2"); the fish tests ("fishtest_2_1"), and any special test so
// named, are grouped by their set, and any other "kind_number" by its number, whatever its kind. A
// kind begins a row; its rows differ by at most one key, and as few of them as that allows hold it.
// A group longer than a row, or groups of unlike lengths that no number of rows shares out evenly,
// take a row each, and a group longer than a row is shared out evenly among as few rows as hold it.
std::vector<LevelRow> levelRows(const std::vector<std::string>& levels, int columns);

// The most keys to a row: as the levels of old were, ten to a row.
inline constexpr int kMostColumns = 10;

// In the keys' own widths and heights: every key is as wide as the widest, so that the columns
// keep one pitch, and a row stands clear of the next.
inline constexpr float kColumnStep = 1.1f;
inline constexpr float kRowStep = 1.3f;
// Between the runs of related levels in a row, beyond the gap between two keys, so that they read
// as pairs.
inline constexpr float kGroupGap = 0.3f;
// Of its room, that a grid fills.
inline constexpr float kGridFill = 0.9f;

// Levels that stand alone, as plain ones, keep the gap of two keys between them.
bool isGapBetween(const std::vector<int>& left, const std::vector<int>& right);
float widthOf(const LevelRow& row, float keyWidth);
float widestOf(const std::vector<LevelRow>& rows, float keyWidth);
// Of the rows of keys of `key` size, at their own size.
Size extentOf(const std::vector<LevelRow>& rows, Size key);
// At which the rows fit in `room`, up to `largest`.
float scaleWithin(const std::vector<LevelRow>& rows, Size key, Size room, float largest);

// The rows in which keys of `key` size grow, up to `largest` times, within `room`. Of the row
// counts whose keys come within kNearlyLargest of the largest that any gives them, and no smaller
// than `leastScale` (of a finger's size and readable words), the one in which fewest kinds fall
// into rows of unlike lengths stands, the largest of those: ten levels stand five and five rather
// than four, three and three for a few pixels more.
inline constexpr float kNearlyLargest = 0.9f;
std::vector<LevelRow> roomiestRows(const std::vector<std::string>& levels, Size key, Size room,
                                   float largest, float leastScale);

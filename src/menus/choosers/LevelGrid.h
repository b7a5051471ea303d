// How the level chooser shares its levels out in rows: each kind of level in rows of its own, as
// even as its related levels allow, which stay together in a row.
#pragma once

#include <string>
#include <vector>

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

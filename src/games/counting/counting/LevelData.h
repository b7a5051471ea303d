// The counting game's problems, and the table of levels that holds them.
#pragma once

#include <iosfwd>
#include <string>

#include "toolkit/LevelTable.h"

namespace zavedorovu::counting {

struct Problem {
    Problem() = default;
    Problem(int stoneCount, int branchValue);

    static Problem fromInputStream(std::istream& in);
    // Why the problem cannot be played; empty when it can.
    std::string fault() const;

    int count = 0;  // the right answer
    int stoneCount = 0;
    int branchValue = 0;  // what the branches count together: their leaves
};

inline constexpr TableFormat kTable{.path = "Games/Counting/Counting_Levels.tsv",
                                    .languages = Languages::OwnOrEnglish};
using LevelData = LevelTable<Problem, kTable>;
using Worksheet = LevelData::Worksheet;

// For the table of games.
std::vector<int> levelIDs();

}  // namespace zavedorovu::counting

// The multiplication board's problems: how many lamps hang on each string, and how many strings.
#pragma once

#include <string>
#include <vector>

#include "toolkit/RowTable.h"

namespace zavedorovu::multiplicationboard {

// The board has numbers for 1 to 9 only.
inline constexpr int kSmallestFactor = 1;
inline constexpr int kLargestFactor = 9;

struct Problem {
    static Problem fromRow(const Row& row);

    int level = 0;
    int column2 = 0;  // carried, not used
    int worksheet = 0;
    int multiplicand = 1;  // lamps on each string: rows of the board
    int multiplier = 1;    // strings to hang: columns of the board
    int column6 = 0;       // carried, not used
};
using MultiplicationBoardLevelStruct = Problem;

// Every language plays the same rows.
inline constexpr RowFormat kTable{.path = "Games/MultiplicationBoard/multiplicationboard_level.tsv",
                                  .languages = Languages::Shared,
                                  .worksheetColumn = 3};
using LevelData = RowTable<Problem, kTable>;

// "1" up to the highest level of the table.
std::vector<std::string> levelIDs();

}  // namespace zavedorovu::multiplicationboard

// Quick facts' facts: two numbers, an operator, the answer and up to fifteen choices, each fact
// with its own time. Its texts are read as written: a choice "7 " is not the answer "7".
#pragma once

#include <string>
#include <vector>

#include "toolkit/RowTable.h"

namespace zavedorovu::quickfacts {

inline constexpr int kMostChoices = 15;

struct Problem {
    static Problem fromRow(const Row& row);
    // Why the fact cannot be solved; empty when it can.
    std::string fault() const;

    int workSheet = 0;
    int problem = 0;      // carried: facts are played in the order of the rows
    float timeLimit = 0;  // seconds; 0 never runs out
    std::string firstNumber, secondNumber, operatorSign, answer;
    std::vector<std::string> examples;
    int line = 0;  // of its row, whose order the worksheets keep
};
using QuickFactsLevelStruct = Problem;

// "*" is shown as "x" and "/" as the division sign; others as written.
std::string shownOperator(const std::string& sign);

inline constexpr RowFormat kTable{.path = "Games/quickfacts/quickfacts_level.tsv",
                                  .languages = Languages::Shared};
using LevelData = RowTable<Problem, kTable>;

// The level cell of every row, each text once and as written, in the order in which they first
// come.
std::vector<std::string> levelIDs();

}  // namespace zavedorovu::quickfacts

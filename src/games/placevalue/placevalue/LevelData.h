// Place value's problems: the number to make in the three tanks, and the number they start with.
#pragma once

#include <string>
#include <vector>

#include "toolkit/RowTable.h"

namespace zavedorovu::placevalue {

inline constexpr int kLargestNumber = 999;  // three tanks of at most nine

struct Problem {
    static Problem fromRow(const Row& row);

    int level = 0;
    int worksheet = 0;
    int problem = 0;  // carried: problems are played in the order of the rows
    int answerNumber = 0;
    int startNumber = 0;
};
using PlaceValueLevelStruct = Problem;

inline constexpr RowFormat kTable{.path = "Games/PlaceValue/placevalue_level.tsv",
                                  .languages = Languages::Shared};
using LevelData = RowTable<Problem, kTable>;

// "1" up to the highest level of the table.
std::vector<std::string> levelIDs();

}  // namespace zavedorovu::placevalue

// The sums of the moving-insects game, and the table of levels that holds them. Random sums are
// drawn while the table is read.
#pragma once

#include <iosfwd>
#include <string>

#include "toolkit/LevelTable.h"

namespace zavedorovu::movinginsects {

/// The cards count from 0, so this is one more than the highest answer.
inline constexpr int kCardCount = 10;

struct MainWork {
    static MainWork plus(int lhs, int rhs);
    static MainWork minus(int lhs, int rhs);
    /// Both operands are at least 1.
    static MainWork randomPlusWork();
    static MainWork randomMinusWork();
    static MainWork randomWork();
    /// Takes the numbers as they stand. An unknown keyword, or none, gives a random work.
    static MainWork fromInputStream(std::istream& in);

    /// Why the work cannot be played; empty when it can.
    std::string fault() const;

    std::string Op;  ///< "+" or "-"
    int LHS = 0;
    int RHS = 0;
    int Answer = 0;
};

inline constexpr TableFormat kTable{.path = "MovingInsects/MovingInsects_Levels.tsv",
                                    .languages = Languages::Shared};
using LevelData = LevelTable<MainWork, kTable>;
using MainLevel = LevelData::Sheets;
using MainSheet = LevelData::Worksheet;

}  // namespace zavedorovu::movinginsects

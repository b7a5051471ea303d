// The number matching game's level table: each problem is a set of card pairs, such as a numeral
// and as many dots, or a count of things and its numeral.
#pragma once

#include <vector>

#include "toolkit/matching/PairTable.h"

namespace zavedorovu::numbermatching {

using Piece = matching::Piece;
using Problem = matching::Problem;

inline constexpr matching::PairFormat kTable{
    .path = "NumberMatching/numbermatching_levels.tsv",
    .signLanguagePath = "NumberMatching/numbermatching_levels_sl.tsv"};
inline constexpr char kPictureFolder[] = "NumberMatching/Images/Number/";

class LevelData : public matching::PairTable {
public:
    explicit LevelData(matching::PairTable table) : PairTable(std::move(table)) {}

    // Reads the table anew. Nothing that it names is checked.
    static LevelData defaultData() { return LevelData(PairTable::read(kTable)); }
};

using Worksheet = LevelData::Worksheet;

// For the table of games.
std::vector<int> levelIDs();

}  // namespace zavedorovu::numbermatching

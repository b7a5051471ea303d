// The letter matching game's level table: each problem is a set of card pairs, such as a capital
// and its small letter, or a letter and a picture of a word that begins with it.
#pragma once

#include <vector>

#include "toolkit/matching/PairTable.h"

namespace zavedorovu::lettermatching {

using Piece = matching::Piece;
using Problem = matching::Problem;

inline constexpr matching::PairFormat kTable{
    .path = "LetterMatching/letterMatching_levels.tsv",
    .signLanguagePath = "LetterMatching/letterMatching_levels_sl.tsv"};
inline constexpr char kPictureFolder[] = "NumberMatching/Images/Letter/";

class LevelData : public matching::PairTable {
public:
    explicit LevelData(matching::PairTable table) : PairTable(std::move(table)) {}

    // Reads the table anew, and in debug mode checks what it names.
    static LevelData defaultData();

    // Tells the content's author, in an alert, of the sounds and pictures that are missing.
    void checkData() const;
};

using Worksheet = LevelData::Worksheet;

// For the table of games.
std::vector<int> levelIDs();

}  // namespace zavedorovu::lettermatching

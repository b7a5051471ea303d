// Missing number's problems: a short run of numbers with one left out, the cards to choose from,
// and the number that is missing.
//
//     en-US  2  1  1  3,4,?,6  NA  5
//
// A card list of "NA" offers the ten digit cards, from which a two-digit answer is made digit by
// digit; any other list offers those numbers on cards of their own.
#pragma once

#include <string>
#include <vector>

#include "toolkit/RowTable.h"

namespace MissingNumber {

inline constexpr char kGameFolder[] = "Games/MissingNumber";
inline constexpr int kMostEggs = 5;
inline constexpr char kQuestion[] = "?";
inline constexpr char kDigitCards[] = "NA";

struct Data {
    static Data fromRow(const Row& row);
    // Why the problem could not be solved, or would teach a wrong run; empty when it is fine.
    std::string fault() const;

    std::vector<std::string> entries() const;
    bool hasDigitCards() const { return cardList.empty() || cardList == kDigitCards; }
    std::vector<std::string> cards() const;

    int level = 0;
    int worksheet = 0;
    int problem = 0;
    std::string numberSequence;
    std::string cardList;
    std::string answer;
};

inline constexpr RowFormat kTable{.path = "Games/MissingNumber/MissingNumber_Levels.tsv",
                                  .languages = Languages::Shared};
using LevelData = RowTable<Data, kTable>;

}  // namespace MissingNumber

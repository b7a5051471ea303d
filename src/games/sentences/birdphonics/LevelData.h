// Bird phonics' problems: two birds, each with its phonic sound, and four words to feed them. One
// table serves every language, and each row is one problem of a worksheet.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/RowTable.h"

namespace zavedorovu::birdphonics {

inline constexpr int kBreadCount = 4;
inline constexpr int kBirdCount = 2;
inline constexpr int kCellCount = 22;
// The key of the left bird and of the right one.
inline constexpr std::array<const char*, kBirdCount> kBirdKeys{"blue", "red"};
inline constexpr char kSoundFolder[] = "Games/BirdPhonics/sounds/";

struct Problem {
    static Problem fromRow(const Row& row);

    int worksheet = 0;
    std::vector<std::string> birdKeys;
    std::vector<std::string> birdSounds;                     // file names in the sound folder
    std::vector<std::pair<std::string, std::string>> words;  // bird key, then word
    std::vector<std::string> wordSounds;
    std::vector<std::string> highlights;  // 1-based letter positions, as in "1,2"
};

inline constexpr RowFormat kTable{.path = "Games/BirdPhonics/BirdPhonics_level.tsv",
                                  .languages = Languages::Shared};
using LevelData = RowTable<Problem, kTable>;

// Whether the letter at this 1-based position is drawn in the phonic colour.
bool isHighlighted(const std::string& highlights, int position);

// The level of every row that has its first cell, each once, in the order in which they first come.
std::vector<int> levelIDs();
std::vector<int> levelIDsIn(std::string_view table);

}  // namespace zavedorovu::birdphonics

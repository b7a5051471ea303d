// The spelling game's level table: for each problem a word, and which of its letters are missing.
#pragma once

#include <istream>
#include <string>

#include "base/Geometry.h"
#include "base/MavoUtil.h"
#include "toolkit/LevelTable.h"

namespace zavedorovu::spelling {

using MavoUtil::itos;
using MavoUtil::stoi;

struct Problem {
    std::string Word;
    std::string ChoiceMask;
    // How many balls of each kind the platform holds, those of the choice letters included.
    int ConsonantCount = 0;
    int VowelCount = 0;
    std::string ImageFile;
    Seconds SoundDuration = 0;

    // A default problem when the stream fails.
    static Problem fromInputStream(std::istream& in);

    // A choice letter drops out of the word, and the child has to put it back.
    bool letterBecomesChoice(size_t position) const;
    // The choice letters, in the word's order.
    std::string choiceLetters() const;
    std::string fault() const;
};

inline constexpr TableFormat kTable{.path = "Spelling/Spelling_Levels.tsv",
                                    .languages = Languages::OwnOrEnglish};
using LevelData = LevelTable<Problem, kTable>;
using Worksheet = LevelData::Worksheet;

}  // namespace zavedorovu::spelling

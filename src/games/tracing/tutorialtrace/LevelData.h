// A level table of words with letters to choose, kept beside the tutorial for a game of words that
// may grow out of it: nothing reads it yet. Each record is a word, its choice marks ("*" for a
// letter to choose), two counts, a picture and a decimal number, separated by white space.
#pragma once

#include <istream>
#include <string>

#include "toolkit/LevelTable.h"

namespace zavedorovu::tutorialtrace {

struct Problem {
    std::string word;
    std::string choiceMarks;
    int firstCount = 0;
    int secondCount = 0;
    std::string imageName;
    float number = 0;

    // A problem whose fields cannot all be read comes out empty.
    static Problem fromInputStream(std::istream& in);
    // At or past the end of the marks, or under a "*".
    bool letterBecomesChoice(std::size_t position) const;
};

inline constexpr TableFormat kLevelTable{.path = "TutorialTrace/Spelling_Levels.tsv",
                                         .languages = Languages::OwnOrEnglish};
using LevelData = LevelTable<Problem, kLevelTable>;
using Worksheet = LevelData::Worksheet;

}  // namespace zavedorovu::tutorialtrace

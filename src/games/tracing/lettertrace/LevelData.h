// The letter tracing game's level table. docs/formats/tracing.md describes the file.
#pragma once

#include <istream>
#include <string>

#include "base/MavoUtil.h"
#include "toolkit/LevelTable.h"

namespace zavedorovu::lettertrace {

using MavoUtil::itos;
using MavoUtil::stoi;

// One work: a letter to trace and, if there is a word and a video, a bonus after it.
struct Problem {
    std::string letter;
    bool hasBonusWork = false;
    std::string word;
    std::string videoFileName;

    std::string fault() const;

    // Blank when the three texts are not all there.
    static Problem fromInputStream(std::istream& in);
};

using Worksheet = BasicWorksheet<Problem>;

// A work that is missing from its worksheet stays a blank one, with nothing to trace.
inline constexpr TableFormat kLevelTable{.path = "LetterTrace/LetterTrace_Levels.tsv",
                                         .keepsGaps = true};

class LevelData : public LevelTable<Problem, kLevelTable> {
public:
    using LevelTable::LevelTable;

    // Reads the file anew and, in debug mode, checks it.
    static LevelData defaultData();
    // Alerts to the voices and videos that are named and missing.
    void checkData() const;
};

}  // namespace zavedorovu::lettertrace

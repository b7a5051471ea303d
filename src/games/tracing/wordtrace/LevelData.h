// The word tracing game's level table: each work is a word, the bonus video that follows it and
// the teaser picture by which it is offered as the next word.
#pragma once

#include <istream>
#include <string>

#include "base/MavoUtil.h"
#include "toolkit/LevelTable.h"

namespace zavedorovu::wordtrace {

using MavoUtil::itos;
using MavoUtil::stoi;

struct Problem {
    Problem() = default;
    Problem(std::string word, std::string bonusVideo, std::string teaserImage)
        : word(std::move(word)),
          bonusVideo(std::move(bonusVideo)),
          teaserImage(std::move(teaserImage)) {}

    static Problem fromInputStream(std::istream& in);
    // A word that cannot be traced is left out, and a problem that no row filled has none.
    std::string fault() const;

    int problemID = 0;  // its place in the worksheet that is played, from 1
    std::string word;
    std::string bonusVideo;  // "-" for none
    std::string teaserImage;
};

using Worksheet = BasicWorksheet<Problem>;

inline constexpr TableFormat kLevelTable{.path = "WordTrace/WordTrace_Levels.tsv"};

class LevelData : public LevelTable<Problem, kLevelTable> {
public:
    using LevelTable::LevelTable;

    // Reads the file anew and, in debug mode, checks it.
    static LevelData defaultData();
    // Alerts to the voices, videos and teasers that are named and missing.
    void checkData() const;
};

}  // namespace zavedorovu::wordtrace

// The word matrix's data: the fixed pictures, the level table of stages, each a board of row heads
// by column heads, and the lengths of the sounds that its heads and blocks say.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "toolkit/Fonts.h"

struct RESOURCES_DATA_ {
    Size designSize{2560, 1800};
    std::string backgroundImage = "wordmatrix/bg.png";
    std::string verticalButtonImage = "wordmatrix/btn_vertical.png";
    std::string horizontalButtonImage = "wordmatrix/btn_horizontal.png";
    std::string boardImage = "wordmatrix/board.png";
    std::string slotImage = "wordmatrix/slot_area.png";
    std::string bottomSlotImage = "wordmatrix/slot_area_bottom.png";
    std::string fontName = kSystemFont;
    std::string levelFile = "games/wordmatrix/wordmatrix_level.tsv";
};
inline const RESOURCES_DATA_ _resourcesInfo;

// One stage: a board whose rows are headed by the vertical words and its columns by the horizontal
// ones; each cell stands for its row's word followed by its column's.
struct WORD_MATRIX_DATA_ {
    static constexpr std::size_t kMostRows = 5;     // the move lines have five looks
    static constexpr std::size_t kMostColumns = 5;  // wider boards leave a 4:3 screen

    int problemNo = 0;
    std::vector<std::string> verticalWords;
    std::vector<std::string> horizontalWords;
};

// The stages of each worksheet of a level, in the order of the table; rows of every language count.
std::map<int, std::vector<WORD_MATRIX_DATA_>> wordMatrixSheets(int level);
int wordMatrixMaxLevel();

// The lengths of the letters, letter sounds and the game's own sounds, by name without the file's
// ending: "b" for b.m4a and for b_sound.m4a.
class WordMatrixDurations {
public:
    static WordMatrixDurations& shared();

    void load();
    void clear() { durations_.clear(); }
    bool contains(const std::string& name) const { return durations_.contains(name); }
    float at(const std::string& name) const { return durations_.at(name); }

private:
    std::map<std::string, float> durations_;
};

// From `min` to `max`, both included.
int RandomInt(int min, int max);

// The labeling game's puzzles: a picture, and up to seven words, each with the place of its label
// on the picture and what is said when it is put there. Also the game's fixed values.
#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "locale/SoundEffect.h"

struct LabelingLevelStruct {
    static constexpr std::size_t kMostWords = 7;

    std::string image;               // in "labeling/levels/"
    std::vector<std::string> words;  // the first has the large label
    std::vector<Vec2> slotCorners;   // top left of each label, in the game's area
    std::vector<std::string> speeches;
};

namespace LabelingSceneSpace {

inline constexpr char kImagePrefix[] = "labeling/";
inline constexpr char kFont[] = "fonts/andikanewbasic-b.ttf";
inline constexpr Size kCardSize{592, 214};
inline constexpr Vec2 kCardBodyOffset{88, 0};
inline constexpr Size kLargeSlotSize{557, 186};
// As tall as the large label, so that its word keeps the least text size.
inline constexpr Size kSlotSize{442, 186};
inline constexpr float kCatchFactor = 1.3f;  // of the card's size, about a label's centre
inline constexpr char kTable[] = "Games/labeling/labeling_levels.tsv";
inline constexpr char kListedTable[] = "Games/Labeling/labeling_levels.tsv";
inline constexpr char kDurations[] = "Labeling/Sound/Durations.tsv";

inline constexpr Color kTagColors[] = {{255, 240, 158}, {170, 190, 255}, {218, 255, 165},
                                       {255, 190, 255}, {158, 253, 255}, {255, 194, 122},
                                       {255, 152, 176}};

SoundEffect pickEffect();
SoundEffect snapEffect();
SoundEffect solveEffect();
SoundEffect tearEffect();
SoundEffect slotApperEffect();
SoundEffect cardApperEffect();
SoundEffect paperTurnEffect();
SoundEffect highlightEffect();

// The area about a label's centre in which a card let go is caught.
Rect catchArea(Vec2 slotCentre);

}  // namespace LabelingSceneSpace

// The puzzles of a level, in the order of the table. Rows of other languages do not count.
std::vector<LabelingLevelStruct> loadLabelingPuzzles(int level);
// The levels of the current language, as written, in the order in which they first appear.
std::vector<std::string> labelingLevelIDs();
// One of the tag colours, at random.
Color getRandomColor();

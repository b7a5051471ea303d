/*
 * Turns rows of the level table into puzzles and supplies the game's sounds, catch areas and tag
 * colours. Loading filters the rows by language and level, then reads each match as a picture
 * followed by groups of three cells. The groups fill parallel lists, so one index finds a word,
 * its corner and its speech.
 */
#include "games/wordbuilding/labeling/LevelData.h"

#include <algorithm>
#include <cstdlib>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "toolkit/Levels.h"
#include "toolkit/Row.h"

namespace LabelingSceneSpace {

SoundEffect pickEffect() {
    return SoundEffect("Games/Labeling/Sounds/card_pick_ver1.m4a");
}
SoundEffect snapEffect() {
    return SoundEffect("Common/Sounds/Effect/blockslotin.m4a");
}
SoundEffect solveEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Counting_Win.m4a");
}
SoundEffect tearEffect() {
    return SoundEffect("Games/Labeling/Sounds/card_correct_ver2.m4a");
}
SoundEffect slotApperEffect() {
    return SoundEffect("Common/Sounds/Effect/tokenappear.m4a");
}
SoundEffect cardApperEffect() {
    return SoundEffect("Games/Labeling/Sounds/card_appear.m4a");
}
SoundEffect paperTurnEffect() {
    return SoundEffect("Games/Labeling/Sounds/page_turn_ver2.m4a");
}
SoundEffect highlightEffect() {
    return SoundEffect("Games/Labeling/Sounds/slot_highlight_ver2.m4a");
}

// With a card of 592 by 214 and a factor of 1.3, the area measures 769.6 by 278.2.
Rect catchArea(Vec2 slotCentre) {
    return Rect::around(slotCentre, kCardSize * kCatchFactor);
}

}  // namespace LabelingSceneSpace

namespace {

using namespace LabelingSceneSpace;

constexpr int kPictureColumn = 3;
constexpr int kFirstWordColumn = 4;
// Word, corner and speech: word k starts at column 4 + 3k, so the seventh takes columns 22 to 24.
constexpr int kCellsAWord = 3;

// "1200.-350" and "\"1200.350\"" are both (1200, 350).
Vec2 cornerOf(std::string cell) {
    MavoUtil::replaceAll(cell, "\"", "");
    // The dot parts x from y, so neither can have a fraction: "12.5.30" gives three parts and is
    // refused.
    const std::vector<std::string> parts = MavoUtil::split(cell, '.');
    Row::require(parts.size() == 2, fmt::format("the corner \"{}\" is not x.y", cell));
    const Row numbers(parts);
    return {numbers.number(0), std::abs(numbers.number(1))};
}

LabelingLevelStruct puzzleOf(const Row& row) {
    LabelingLevelStruct puzzle{.image = row.text(kPictureColumn)};
    for (std::size_t k = 0; k < LabelingLevelStruct::kMostWords; ++k) {
        const int column = kFirstWordColumn + kCellsAWord * int(k);
        // The first empty word cell ends the list, even if later groups are filled.
        if (column >= row.size() || row.cells()[std::size_t(column)].empty()) break;
        Row::require(column + 2 < row.size(), "a word has no corner or speech");
        puzzle.words.push_back(row.cells()[std::size_t(column)]);
        puzzle.slotCorners.push_back(cornerOf(row.cells()[std::size_t(column) + 1]));
        puzzle.speeches.push_back(row.cells()[std::size_t(column) + 2]);
    }
    // A puzzle is completed only by a card snapping in, so one without words would never end.
    Row::require(!puzzle.words.empty(), "the puzzle has no word");
    return puzzle;
}

}  // namespace

std::vector<LabelingLevelStruct> loadLabelingPuzzles(int level) {
    std::vector<LabelingLevelStruct> puzzles;
    const std::string language = currentLanguageTag();
    forEachRow(kTable, [&](const Row& row) {
        row.requireCells(2);
        // Language is compared first, so the level cell of another language's row is not parsed.
        if (row.cells()[0] != language || MavoUtil::stoi(row.cells()[1]) != level) return;
        puzzles.push_back(puzzleOf(row));
    });
    return puzzles;
}

std::vector<std::string> labelingLevelIDs() {
    return forEachRow(kListedTable, [](const Row&) {}).of(currentLanguageTag());
}

// Each call draws independently, so colours can repeat within a puzzle.
Color getRandomColor() {
    return kTagColors[randomIndex(std::size(kTagColors))];
}

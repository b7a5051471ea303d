// The digital quiz's problems and the table that holds them. Every problem ID keeps its place,
// also where the table has no row for it or a row that cannot be played: the scene passes over
// such a problem.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "toolkit/LevelTable.h"

namespace zavedorovu::digitalquiz {

// How a problem is shown and answered.
enum class StageKind {
    Plain,
    SoundToImage,
    SoundToText,
    Fun,
    SoundToNumber,
    DotsToNumber,
    TextToNumber
};

// By the problem's type; a type that the quiz does not know gives `Plain`.
StageKind stageKindFor(const std::string& problemType);

inline constexpr char kNoSound[] = "__NO_SOUND__";
// Whether a sound cell names a file.
bool namesSound(const std::string& cell);

struct Problem {
    static Problem fromInputStream(std::istream& in);
    // Why the child could not answer it; empty when it can be played.
    std::string fault() const;
    // Whether it has a stage that can be answered.
    bool isPlayable() const { return !problemType.empty() && fault().empty(); }

    std::string problemLabel;
    std::string problemType;
    std::string extraText1;  // kept with the problem for whoever reads the table
    std::string extraText2;
    float choiceDelay = 0;  // seconds before the answers take taps
    std::string questionSound;
    std::string buttonSound;
    std::string questionText;
    std::string answer;
    std::vector<std::string> choices;
};

inline constexpr int kChoiceCells = 5;
inline constexpr char kNoChoice[] = "-";
// "-" cells are empty choices, and those after the last real one are dropped.
std::vector<std::string> choicesFromCells(const std::vector<std::string>& cells);

inline constexpr TableFormat kTable{.path = "DigitalQuiz/DigitalQuiz_Levels.tsv",
                                    .languages = Languages::OwnOrEnglish,
                                    .blanksInTokens = true,
                                    .keepsGaps = true};

class LevelData : public LevelTable<Problem, kTable> {
public:
    using LevelTable::LevelTable;
    using LevelTable::randomSheetFor;

    static LevelData defaultData() { return LevelData(readLevelFile(kTable.path)); }

    // A worksheet of the level drawn at random, of that language or else of English. Throws
    // std::out_of_range when neither has one.
    const Worksheet& randomSheetFor(const std::string& languageTag, int level) const {
        int sheetID = 0;
        return randomSheetFor(languageTag, level, sheetID);
    }
};

using Worksheet = LevelData::Worksheet;

}  // namespace zavedorovu::digitalquiz

// The word window's problems: a story question, four answer cards, the right formula and the
// groups of stones that act the problem out. Each host language has a table of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/Row.h"

namespace zavedorovu::wordwindow {

enum class WordWindowProblemType {
    Addition = 1,
    Subtraction = 2,
    Multiply = 3,
    Comparison = 4,
    Inclusion = 5,
    Equation = 6,
};

inline constexpr int kCards = 4;
inline constexpr int kGroups = 4;
inline constexpr int kMostStones = 40;

struct WordWindowLevelStruct {
    static WordWindowLevelStruct fromRow(const Row& row);
    // Why the problem cannot be played; empty when it can.
    std::string fault() const;

    WordWindowProblemType type() const { return WordWindowProblemType(problemType); }
    int getTotalObjectCount() const;
    int getSubtractionResult() const;
    // The last group before the first empty one: -1 to 3.
    int getLastObjectCountIndex() const;

    std::string languageTag;
    int level = 0;
    int worksheet = 0;
    int problemNumber = 0;
    int problemType = 0;
    std::string questionSpeech;
    std::string questionText;
    std::array<std::string, kCards> exampleTexts;
    std::array<std::string, kCards> exampleSubTexts;
    std::string rightFormula;
    int rightAnswer = 0;
    std::array<int, kGroups> objectCounts{};
    int equationLeft = 0;
    int equationRight = 0;
    std::string equationOperator;
    std::string equationUnknown;
    std::array<std::string, kGroups> objectImages;
};
using Problem = WordWindowLevelStruct;

// "games/wordwindow/wordwindow_level_<code>.tsv", for the host's two-letter language code.
std::string levelFileOf(const std::string& languageCode);
std::string hostLanguageCode();

// The play list of a level: one worksheet drawn among those present, in the order of the file,
// or every row of the level for a developer's test of all worksheets. Throws ContentError when the
// level has none.
struct PlayList {
    int worksheet = 0;
    std::vector<Problem> problems;
};
PlayList loadData(const std::string& tableText, int level, bool allWorksheets);

// "1" up to the highest level of the host language's table.
std::vector<std::string> levelIDs();

}  // namespace zavedorovu::wordwindow

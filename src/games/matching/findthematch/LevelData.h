// The find-the-match game's levels, worksheets and problems, read from one table that serves every
// language. Each row is one problem, nine words:
//
//     level  worksheet  problem  choices  answer-or-RANDOM  picture1 picture2 picture3 picture4
//
// "-" stands for no picture. A row cut short becomes a random work of insects and ends the
// reading; a row whose answer cannot be matched is reported and left out.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "toolkit/Worksheet.h"

namespace zavedorovu::findthematch {

inline constexpr char kTablePath[] = "VaduVazEzado/VaduVazEzado_Levels.tsv";
inline constexpr char kRandomAnswer[] = "RANDOM";
inline constexpr char kNoChoice[] = "-";
inline constexpr std::size_t kMostChoices = 4;

std::string itos(int value);
int stoi(const std::string& text);

struct Problem {
    Problem() = default;
    Problem(std::size_t choiceCount, const std::string& answer, const std::string& choice1,
            const std::string& choice2, const std::string& choice3, const std::string& choice4);

    static Problem fromInputStream(std::istream& in);
    // Two to four of the insects, one of them the answer.
    static Problem randomWork();

    // The answer's picture; empty when there is none.
    std::string assetForProblemCard() const;
    std::string assetForChoiceCard(std::size_t index) const;
    // Why it could never be matched; empty when it can.
    std::string fault() const;

    std::size_t ChoiceCount = 0;
    std::size_t AnswerIndex = 0;
    std::vector<std::string> Choices;  // by slot, from 0; an entry may be empty
};

using Worksheet = BasicWorksheet<Problem>;

class LevelData {
public:
    // Reads the table anew; it is empty when it is missing. Throws std::range_error for a level,
    // worksheet or problem number of 0.
    static LevelData defaultData();
    // `path` names the table in reports.
    LevelData(const char* path, std::string_view text);

    // The highest level of the table.
    int size() const { return int(levels_.size()); }
    // From 1 to the highest level.
    std::vector<int> levelIDs() const;
    // Throws std::out_of_range for a level that the table lacks or that has no worksheet.
    const Worksheet& randomSheetFor(int level, int* sheetID) const;

private:
    const char* path_;
    std::vector<std::vector<Worksheet>> levels_;  // level n at n - 1, and worksheet n likewise
};

}  // namespace zavedorovu::findthematch

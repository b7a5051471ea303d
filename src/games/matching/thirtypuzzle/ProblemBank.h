// The thirty puzzle's problems, one tab-separated row each:
//
//     level  problem  board "1,2,...,30"  answers "5,17"  "Y" to shuffle  problems played
//
// The last row of a level says whether its problems are shuffled and how many are played. A row
// that could not be played (too short, more than thirty numbers, a number twice on the board, no
// answer on it, a count of 0) is reported and left out.
#pragma once

#include <string>
#include <vector>

namespace ThirtyPuzzle {

inline constexpr char kTablePath[] = "ThirtyPuzzle/ThirtyPuzzle_Levels.tsv";
inline constexpr int kMostNumbers = 30;

struct ThirtyPuzzleLevelStruct {
    int level = 0;
    int problem = 0;
    std::string board;    // its numbers in reading order, ten to a line
    std::string answers;  // the numbers of the board that are to be put in
    std::string random;   // "Y" to shuffle the level's problems

    std::vector<int> boardNumbers() const;
    std::vector<int> answerNumbers() const;
};

class ProblemBank {
public:
    static ProblemBank& getInstance();

    void init();
    // The level's problems, in the order that they are played.
    std::vector<ThirtyPuzzleLevelStruct> loadData(int level);
    // From 1 to the highest level of the table.
    std::vector<int> getLevels();

private:
    int maxLevel_ = 0;
    int problemCount_ = 0;
};

}  // namespace ThirtyPuzzle

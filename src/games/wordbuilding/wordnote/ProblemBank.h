// The word note's problems and the bank that reads them: a word to copy, and the paper pieces on
// the wooden plate with which the child copies it onto the note.
#pragma once

#include <string>
#include <vector>

namespace WordNote {

inline constexpr char kTable[] = "WordNote/WordNote_Levels.tsv";

struct WordNoteLevelStruct {
    std::string languageTag;  // kept; every language's rows are played
    int level = 0;
    int worksheet = 0;
    int problemNumber = 0;      // kept; the problems are played in the order of the table
    std::string word;           // to copy; a blank stands for one or more free cells
    std::string plateRows;      // "ca,t/at": rows of the plate, each of its pieces' texts
    std::string movablePieces;  // "ca,t": the texts that may be moved; empty for all
    std::string spareText;
    std::string picture;  // in "WordNote/Images/"; empty for none
    bool flag = false;
    bool refill = false;  // a piece taken from the plate leaves a copy of itself

    // The pieces of each row, as written.
    std::vector<std::vector<std::string>> plate() const;
    // The texts that may be moved, blank entries left out; empty when all may.
    std::vector<std::string> movable() const;
    bool isMovable(const std::string& piece) const;
};

class ProblemBank {
public:
    static ProblemBank& getInstance();

    void init() { levelCount_ = 0; }

    // Reads the table anew and answers the problems of one worksheet of the level, drawn at
    // random, in the order of the table; its number goes to `worksheet`. A level without rows
    // answers none and draws nothing.
    std::vector<WordNoteLevelStruct> loadData(int level, int* worksheet);
    // From 1 to the highest level of any row.
    std::vector<int> getLevels();

private:
    int levelCount_ = 0;
};

// Shuffles with the one source of chance, one draw for each place after the first.
void randomShuffle(std::vector<int>& list);
void randomShuffle(std::vector<std::string>& list);

}  // namespace WordNote

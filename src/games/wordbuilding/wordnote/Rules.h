// The word note's rules as plain values: which cells of the note are open, which cells a piece
// covers, how a row reads, and whether the movable pieces can spell a word.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace WordNote {

inline constexpr int kColumns = 16;
inline constexpr int kRows = 3;
inline constexpr std::size_t kLongestPiece = 4;

// On the lowest levels only some cells of the middle row may be filled. The columns from `first`
// to `last` are open in every open row.
struct OpenCells {
    bool guided = false;
    int row = 1;  // when guided
    int first = 0;
    int last = kColumns - 1;

    bool contains(int column, int row) const;
};
OpenCells openCellsFor(int level, std::size_t wordLength);
// The same, with the columns before `first` and after `last` closed as well.
OpenCells keptWithin(OpenCells open, int first, int last);

// The columns that a piece of `letters` covers when it is centred on a cell (odd lengths) or on
// the middle slot after `column` (even lengths), left to right. Some may lie off the note.
std::vector<int> coveredColumns(std::size_t letters, int column);
// Where to centre a piece whose first letter lies in `first`: a cell, or the middle slot after it.
int centreColumn(std::size_t letters, int first);

// A row's letters, an empty text for a free cell. Free cells side by side read as one blank.
struct RowText {
    std::string text;
    std::vector<int> columns;  // of each character
};
RowText readRow(const std::array<std::string, kColumns>& letters);
// The first and the last column of the word's first occurrence in the row.
std::optional<std::pair<int, int>> findWord(const RowText& row, const std::string& word);

// The pieces, in order, that spell the word's parts between blanks; each may be used once unless
// there is a refill. None when they cannot.
std::optional<std::vector<std::string>> spell(const std::string& word,
                                              const std::vector<std::string>& pieces, bool refill);
// Where the pieces of a solved word stand when it is shown, in letters from the word's first: the
// centre of each, so that its letters fall on the word's own and a blank of the word keeps its
// place. A piece whose letters the word lacks follows the last one placed.
std::vector<float> answerCentres(const std::string& word, const std::vector<std::string>& pieces);
// Whether the word, a cell for each character, blanks included, fits in the open cells of a row.
bool fits(const std::string& word, const OpenCells& open);

}  // namespace WordNote

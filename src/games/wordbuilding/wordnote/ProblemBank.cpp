/*
 * Reads the problem table, checks each row and hands out one worksheet of a level, drawn at
 * random. loadData sends every row that is not blank through problemOf, which strips quotes, fills
 * the struct and rejects the row when fault finds a cause. The same pass raises levelCount_, on
 * which getLevels relies. The shuffles at the end serve the lists of numbers and fonts that a
 * piece draws from.
 */
#include "games/wordbuilding/wordnote/ProblemBank.h"

#include <algorithm>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "base/Singleton.h"
#include "games/wordbuilding/wordnote/Rules.h"
#include "toolkit/Row.h"

namespace WordNote {
namespace {

constexpr int kCells = 11;
// Compared exactly, so a cell with any other spelling, such as "true", reads as false.
constexpr char kTrue[] = "TRUE";

// Returns the first cause found, or an empty string when the problem can be played. Only the
// pieces that may move count towards spelling the word.
std::string fault(const WordNoteLevelStruct& problem) {
    for (const auto& row : problem.plate()) {
        for (const std::string& piece : row) {
            if (piece.empty() || piece.size() > kLongestPiece) {
                return fmt::format("the piece \"{}\" has not 1 to 4 letters", piece);
            }
        }
    }
    std::vector<std::string> movable;
    for (const auto& row : problem.plate()) {
        for (const std::string& piece : row) {
            if (problem.isMovable(piece)) movable.push_back(piece);
        }
    }
    if (!spell(problem.word, movable, problem.refill)) {
        return fmt::format("the pieces that move cannot spell \"{}\"", problem.word);
    }
    if (!fits(problem.word, openCellsFor(problem.level, problem.word.size()))) {
        return fmt::format("\"{}\" is longer than the open cells of the note", problem.word);
    }
    return {};
}

WordNoteLevelStruct problemOf(const Row& row) {
    // Checked before any cell is read by its index, the last of which is 10.
    Row::require(row.size() == kCells, fmt::format("the row has {} cells, not 11", row.size()));
    TableRow cells = row.cells();
    // Quotes go before the numbers are read, so a cell holding "3" in quotes still gives the
    // number 3.
    for (std::string& cell : cells) MavoUtil::replaceAll(cell, "\"", "");
    const Row unquoted(cells);
    WordNoteLevelStruct problem{
        .languageTag = cells[0],
        .level = unquoted.number(1),
        .worksheet = unquoted.number(2),
        .problemNumber = unquoted.number(3),
        .word = cells[4],
        .plateRows = cells[5],
        .movablePieces = cells[6],
        .spareText = cells[7],
        .picture = cells[8],
        .flag = cells[9] == kTrue,
        .refill = cells[10] == kTrue,
    };
    // loadData takes a highest sheet of 0 to mean that the level has no rows, so no real sheet may
    // be numbered 0.
    Row::require(problem.worksheet >= 1, "the worksheet is not 1 or more");
    const std::string cause = fault(problem);
    Row::require(cause.empty(), cause);
    return problem;
}

}  // namespace

// Slashes part the rows and commas the pieces: ab,c/de gives the rows {ab, c} and {de}.
std::vector<std::vector<std::string>> WordNoteLevelStruct::plate() const {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : MavoUtil::splitKeepingLast(plateRows, '/'))
        rows.push_back(MavoUtil::splitKeepingLast(row, ','));
    return rows;
}

std::vector<std::string> WordNoteLevelStruct::movable() const {
    std::vector<std::string> entries;
    for (const std::string& entry : MavoUtil::splitKeepingLast(movablePieces, ',')) {
        // Trimming only tells whether an entry is blank; the entry itself is kept as written, and
        // isMovable compares it so.
        if (!MavoUtil::trim(entry).empty()) entries.push_back(entry);
    }
    return entries;
}

bool WordNoteLevelStruct::isMovable(const std::string& piece) const {
    const std::vector<std::string> entries = movable();
    // An empty list sets no limit: every piece may then move.
    return entries.empty() || std::ranges::find(entries, piece) != entries.end();
}

ProblemBank& ProblemBank::getInstance() {
    return singleton<ProblemBank>();
}

std::vector<WordNoteLevelStruct> ProblemBank::loadData(int level, int* worksheet) {
    std::vector<WordNoteLevelStruct> kept;
    int highestSheet = 0;
    forEachRow(kTable, [&](const Row& row) {
        if (row.size() == 0 || MavoUtil::trim(row.cells()[0]).empty()) return;
        const WordNoteLevelStruct problem = problemOf(row);
        // Counted before rows of other levels are dropped, so the highest level of the whole table
        // is known whichever level was asked for.
        levelCount_ = std::max(levelCount_, problem.level);
        if (problem.level != level) return;
        kept.push_back(problem);
        highestSheet = std::max(highestSheet, problem.worksheet);
    });
    // Without rows for the level, the caller's worksheet stays unchanged.
    if (highestSheet == 0) return {};
    *worksheet = randomInt(1, highestSheet);
    std::erase_if(kept, [&](const auto& problem) { return problem.worksheet != *worksheet; });
    return kept;
}

std::vector<int> ProblemBank::getLevels() {
    int scratch = 0;
    // Loaded only for its effect on levelCount_; the problems and the drawn worksheet are thrown
    // away.
    loadData(1, &scratch);
    std::vector<int> levels;
    for (int level = 1; level <= levelCount_; ++level) levels.push_back(level);
    return levels;
}

// Each entry from the second on changes places with one at or before it, or stays, which gives
// every order the same chance. Lists of none or one are left as they are.
template <class Item>
void shuffleList(std::vector<Item>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::size_t j = randomIndex(i + 1);
        if (i != j) std::swap(list[i], list[j]);
    }
}

void randomShuffle(std::vector<int>& list) {
    shuffleList(list);
}

void randomShuffle(std::vector<std::string>& list) {
    shuffleList(list);
}

}  // namespace WordNote

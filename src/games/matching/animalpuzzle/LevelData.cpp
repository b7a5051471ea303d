/*
 * Turns the text of the puzzle table into puzzle records, reading it row by row with one puzzle
 * pending at a time. A puzzle row opens the pending record, the rows after it fill in its pieces,
 * and the last of them closes it, so meaning depends on the order of the rows. A fault found on
 * the way is kept until the puzzle closes, and then the whole puzzle is reported and dropped. The
 * lookups by level and by id both read the table afresh on each call.
 */
#include "games/matching/animalpuzzle/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Levels.h"
#include "toolkit/Row.h"

namespace AnimalPuzzle {
namespace {

constexpr int kPuzzleCells = 9;
constexpr int kPieceCells = 6;

std::string cellOf(const Row& row, int column) {
    return MavoUtil::trim(row.asWrittenOr(column));
}

// The whole cell must be a number: "12" passes, while "12a" stops before its end and an empty cell
// gives an error.
bool readNumber(const std::string& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// A piece's place is its corner's offset from the picture's: one further out than the whole game
// is wide could never be reached by a finger, and the puzzle could not be finished.
constexpr double kFurthestPlace = kGameSize.width;

// Offsets may be negative, since a piece's corner can lie left of or below the picture's.
bool isOnTheBoard(double offset) {
    return std::isfinite(offset) && std::abs(offset) <= kFurthestPlace;
}

// One of the piece rows that follow a puzzle row, or why the puzzle cannot be played.
std::string readPiece(const Row& row, AnimalPuzzleLevelStruct& puzzle) {
    if (row.size() < kPieceCells) return "the piece row has fewer than six cells";
    const std::string name = cellOf(row, 1);
    const std::string depth = cellOf(row, 4);
    const std::string shadow = cellOf(row, 5);
    const double x = MavoUtil::stod(cellOf(row, 2));
    const double y = MavoUtil::stod(cellOf(row, 3));
    if (!isOnTheBoard(x) || !isOnTheBoard(y)) {
        return "the piece has its place off the board";
    }
    // Nothing is pushed before the checks have passed, so the four lists stay equally long and one
    // index serves them all.
    puzzle.pieceNames.push_back(name);
    puzzle.positions.emplace_back(float(x), float(y));
    // With "x" in the cell, a piece named "cat1" gets "cat1depth"; the scene adds the ".png".
    puzzle.depthNames.push_back(depth == kNoFile ? name + "depth" : depth);
    puzzle.shadowNames.push_back(shadow == kNoFile ? name + "shadow" : shadow);
    return {};
}

// A puzzle row, and the piece rows that it still awaits.
struct Pending {
    AnimalPuzzleLevelStruct puzzle;
    int line = 0;
    int piecesLeft = 0;
    bool isShort = false;  // a puzzle row of fewer than nine cells, whatever its pieces
    std::string fault;     // the first of its piece rows that cannot be used
    int faultLine = 0;
};

AnimalPuzzleLevelStruct puzzleOf(const Row& row) {
    // The fields follow the order of the struct, as designated initializers must, so cell 5 is
    // read before cell 4.
    return {.level = MavoUtil::stoi(cellOf(row, 1)),
            .levelID = row.asWrittenOr(1),
            .word = cellOf(row, 3),
            .boardPicture = cellOf(row, 5),
            .folder = cellOf(row, 4),
            .stencil = cellOf(row, 7),
            .text = cellOf(row, 8)};
}

}  // namespace

std::vector<AnimalPuzzleLevelStruct> readPuzzles(std::string_view path, std::string_view text) {
    std::vector<AnimalPuzzleLevelStruct> puzzles;
    std::optional<Pending> pending;
    // Just one report is made for a puzzle: a short puzzle row outranks a faulty piece, which
    // outranks the fault passed in.
    const auto finish = [&](std::string fault) {
        if (pending->isShort) {
            reportSkippedRow(path, pending->line, "a puzzle row needs nine cells");
        } else if (!pending->fault.empty()) {
            reportSkippedRow(path, pending->faultLine,
                             fmt::format("{}, so the puzzle of line {} is left out", pending->fault,
                                         pending->line));
        } else if (!fault.empty()) {
            reportSkippedRow(path, pending->line, fault);
        } else {
            puzzles.push_back(std::move(pending->puzzle));
        }
        pending.reset();
    };
    forEachRow(path, text, [&](const Row& row) {
        if (pending) {
            // After the first fault the remaining piece rows are still counted but no longer read.
            // With three pieces and a fault in the first, the next two rows are passed over
            // instead of being taken for puzzle rows.
            if (pending->fault.empty()) {
                pending->fault = readPiece(row, pending->puzzle);
                pending->faultLine = row.line();
            }
            if (--pending->piecesLeft == 0) finish({});
            return;
        }
        int count = 0;
        // A count of 0 would drop to -1 at the next row and never meet the test for 0, so the
        // puzzle would swallow the rest of the table.
        Row::require(readNumber(cellOf(row, 6), count) && count >= 1,
                     "a puzzle needs a count of its pieces, from 1");
        // A row of eight cells still has its count in cell 6, so it is held as pending and its
        // piece rows are consumed with it.
        pending = Pending{.puzzle = puzzleOf(row),
                          .line = row.line(),
                          .piecesLeft = count,
                          .isShort = row.size() < kPuzzleCells};
    });
    if (pending) finish("its pieces run past the end of the table");
    return puzzles;
}

std::vector<AnimalPuzzleLevelStruct> puzzlesOf(int level) {
    std::vector<AnimalPuzzleLevelStruct> puzzles =
        readPuzzles(kTablePath, readLevelFile(kTablePath));
    std::erase_if(puzzles, [level](const auto& puzzle) { return puzzle.level != level; });
    return puzzles;
}

std::vector<std::string> levelIDs() {
    std::vector<std::string> ids;
    for (const auto& puzzle : readPuzzles(kTablePath, readLevelFile(kTablePath))) {
        // Ids are compared as written, not as numbers, so "1" and "01" would be two entries.
        if (std::ranges::find(ids, puzzle.levelID) == ids.end()) ids.push_back(puzzle.levelID);
    }
    return ids;
}

}  // namespace AnimalPuzzle

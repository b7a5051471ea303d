#include "games/matching/animalpuzzle/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Levels.h"

namespace AnimalPuzzle {
namespace {

constexpr int kPuzzleCells = 9;
constexpr int kPieceCells = 6;

std::string cellOf(const MavoUtil::NumberedRow& row, int column) {
    return column < int(row.cells.size()) ? MavoUtil::trim(row.cells[std::size_t(column)]) : "";
}

bool readNumber(const std::string& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// A piece's place is its corner's offset from the picture's: one further out than the whole game
// is wide could never be reached by a finger, and the puzzle could not be finished.
constexpr double kFurthestPlace = kGameSize.width;

bool isOnTheBoard(double offset) {
    return std::isfinite(offset) && std::abs(offset) <= kFurthestPlace;
}

// The piece rows that follow, or why the puzzle cannot be played.
std::string readPieces(const std::vector<MavoUtil::NumberedRow>& rows, std::size_t first, int count,
                       AnimalPuzzleLevelStruct& puzzle) {
    if (first + std::size_t(count) > rows.size()) return "its pieces run past the end of the table";
    for (std::size_t i = first; i < first + std::size_t(count); ++i) {
        const MavoUtil::NumberedRow& row = rows[i];
        if (int(row.cells.size()) < kPieceCells) {
            return fmt::format("the piece row of line {} has fewer than six cells", row.line);
        }
        const std::string name = cellOf(row, 1);
        const std::string depth = cellOf(row, 4);
        const std::string shadow = cellOf(row, 5);
        const double x = MavoUtil::stod(cellOf(row, 2));
        const double y = MavoUtil::stod(cellOf(row, 3));
        if (!isOnTheBoard(x) || !isOnTheBoard(y)) {
            return fmt::format("the piece of line {} has its place off the board", row.line);
        }
        puzzle.pieceNames.push_back(name);
        puzzle.positions.emplace_back(float(x), float(y));
        puzzle.depthNames.push_back(depth == kNoFile ? name + "depth" : depth);
        puzzle.shadowNames.push_back(shadow == kNoFile ? name + "shadow" : shadow);
    }
    return {};
}

}  // namespace

std::vector<AnimalPuzzleLevelStruct> readPuzzles(std::string_view path, std::string_view text) {
    const std::vector<MavoUtil::NumberedRow> rows = MavoUtil::readNumberedTSV(text);
    std::vector<AnimalPuzzleLevelStruct> puzzles;
    for (std::size_t i = 0; i < rows.size();) {
        const MavoUtil::NumberedRow& row = rows[i];
        int count = 0;
        if (!readNumber(cellOf(row, 6), count) || count < 1) {
            reportSkippedRow(path, row.line, "a puzzle needs a count of its pieces, from 1");
            ++i;
            continue;
        }
        AnimalPuzzleLevelStruct puzzle{.level = MavoUtil::stoi(cellOf(row, 1)),
                                       .levelID = row.cells.size() > 1 ? row.cells[1] : "",
                                       .word = cellOf(row, 3),
                                       .boardPicture = cellOf(row, 5),
                                       .folder = cellOf(row, 4),
                                       .stencil = cellOf(row, 7),
                                       .text = cellOf(row, 8)};
        std::string fault = readPieces(rows, i + 1, count, puzzle);
        if (int(row.cells.size()) < kPuzzleCells) fault = "a puzzle row has nine cells";
        if (fault.empty()) {
            puzzles.push_back(std::move(puzzle));
        } else {
            reportSkippedRow(path, row.line, fault);
        }
        i += std::size_t(count) + 1;
    }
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
        if (std::ranges::find(ids, puzzle.levelID) == ids.end()) ids.push_back(puzzle.levelID);
    }
    return ids;
}

}  // namespace AnimalPuzzle

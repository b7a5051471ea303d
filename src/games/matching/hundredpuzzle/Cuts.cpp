/*
 * Cuts the number chart into the pieces of a level, each a list of cell indices counted row by row
 * from 0. cutChart picks the way: random levels go through drawPieces, which marks the cells of
 * each accepted piece so that later ones keep off them, and regular levels lay fixed offsets from
 * evenly spaced starts. The pick functions only read the marks and never set them. An empty piece
 * means that the draw failed.
 */
#include "games/matching/hundredpuzzle/Cuts.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>

#include "base/Random.h"

namespace hundredpuzzle {
namespace {

using Candidate = std::function<Cells(const Taken&)>;

constexpr int kShapeCells = 6;
constexpr int kShapes = 8;
// A limit on tries, since a crowded chart may have no room for another piece; a level can then end
// with fewer pieces.
constexpr int kMostDraws = 100;
constexpr int kDominoes = 45;
constexpr int kMostDominoDraws = 1000;
constexpr int kHalfRows = 17;
constexpr int kSquares = 17;

int column(int cell) {
    return cell % kColumns;
}
int row(int cell) {
    return cell / kColumns;
}
bool contains(const Cells& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// Right, left, below, above, where the chart goes on.
Cells neighbours(int cell) {
    Cells around;
    // Without the column test, the last cell of a row would count the first cell of the next row
    // as its neighbour.
    if (column(cell) < kColumns - 1) around.push_back(cell + 1);
    if (column(cell) > 0) around.push_back(cell - 1);
    if (row(cell) < kColumns - 1) around.push_back(cell + kColumns);
    if (row(cell) > 0) around.push_back(cell - kColumns);
    return around;
}

// The levels that leave free cells make these draws end.
int freeCellAt(const Taken& taken, const std::function<int()>& draw) {
    for (;;) {
        if (const int cell = draw(); !taken[cell]) return cell;
    }
}

// All or nothing: one taken cell empties the piece. The cells must lie on the chart, as they index
// the marks.
Cells cellsIf(const Taken& taken, Cells cells) {
    return std::ranges::any_of(cells, [&](int cell) { return taken[cell]; }) ? Cells() : cells;
}

// Makes pieces of the candidates until there are `count` or the draws run out.
std::vector<Cells> drawPieces(int count, int draws, const Candidate& candidate) {
    Taken taken{};
    std::vector<Cells> pieces;
    for (int draw = 0; draw < draws && int(pieces.size()) < count; ++draw) {
        Cells cells = candidate(taken);
        // A failed candidate still uses up a draw, which is what ends the loop on a full chart.
        if (cells.empty()) continue;
        for (const int cell : cells) taken[cell] = true;
        pieces.push_back(std::move(cells));
    }
    return pieces;
}

// Each piece is the cells at these offsets from a start.
std::vector<Cells> fromStarts(const Cells& starts, const Cells& offsets) {
    std::vector<Cells> pieces;
    for (const int start : starts) {
        Cells cells;
        for (const int offset : offsets) cells.push_back(start + offset);
        pieces.push_back(cells);
    }
    return pieces;
}

Cells every(int first, int step, int count) {
    Cells cells;
    for (int i = 0; i < count; ++i) cells.push_back(first + i * step);
    return cells;
}

Cells shuffledFirst(Cells cells, int count) {
    zavedorovu::Random::shuffle(cells);
    // The count must not exceed the number of cells, or the list would be filled up with cell 0.
    cells.resize(std::size_t(count));
    return cells;
}

std::vector<Cells> rectangles() {
    return drawPieces(kShapes, kMostDraws, [](const Taken& taken) {
        const int width = randomInt(2, 3);
        // A width of 2 forces a height of 3, so the pieces are 2x3, 3x2 or 3x3 and never 2x2.
        const int height = width == 2 ? 3 : randomInt(2, 3);
        return pickRect(taken, width, height);
    });
}

std::vector<Cells> dominoes() {
    return drawPieces(kDominoes, kMostDominoDraws, [](const Taken& taken) {
        return randomInt(1, 2) == 1 ? pickRect(taken, 1, 2) : pickRect(taken, 2, 1);
    });
}

std::vector<Cells> singles(const Cells& cells) {
    return fromStarts(cells, {0});
}

}  // namespace

// Grows a connected shape from one free cell, in rounds: the free neighbours of the whole shape
// are gathered and a random few of them join.
Cells pickNumbers(const Taken& taken, int count) {
    Cells shape{freeCellAt(taken, [] { return randomInt(0, kCells - 1); })};
    while (int(shape.size()) < count) {
        Cells candidates;
        for (const int cell : shape) {
            for (const int next : neighbours(cell)) {
                // A cell can border several cells of the shape, so it is listed once; otherwise it
                // could join twice.
                if (!contains(shape, next) && !contains(candidates, next) && !taken[next]) {
                    candidates.push_back(next);
                }
            }
        }
        // The shape is walled in, and is returned with fewer cells than asked for.
        if (candidates.empty()) break;
        // At least one joins, so each round makes progress, and never more than are still needed:
        // with 4 of 6 cells and 7 candidates, 1 or 2 join.
        const int grown = randomInt(1, std::min(count - int(shape.size()), int(candidates.size())));
        zavedorovu::Random::shuffle(candidates);
        shape.insert(shape.end(), candidates.begin(), candidates.begin() + grown);
    }
    return shape;
}

Cells pickRect(const Taken& taken, int width, int height) {
    int x = 0;
    int y = 0;
    // Called for its side effect: x and y keep the corner of the draw that was accepted. Only that
    // corner is known to be free, so the whole rectangle is tested at the end.
    freeCellAt(taken, [&] {
        x = randomInt(0, kColumns - width);
        y = randomInt(0, kColumns - height);
        return x + kColumns * y;
    });
    Cells cells;
    for (int c = x; c < x + width; ++c) {
        for (int r = y; r < y + height; ++r) cells.push_back(c + kColumns * r);
    }
    return cellsIf(taken, cells);
}

Cells pickCross(const Taken& taken) {
    const int centre = freeCellAt(taken, [] {
        // Keeping the centre off the border leaves room for all four arms. In a single expression
        // the order of the two draws would be open.
        const int x = randomInt(1, kColumns - 2);  // the column first, then the row
        return x + kColumns * randomInt(1, kColumns - 2);
    });
    return cellsIf(taken, {centre, centre - 1, centre + 1, centre - kColumns, centre + kColumns});
}

std::vector<Cells> cutChart(int level) {
    const auto shapes = [] {
        // As many draws as pieces are enough, since pickNumbers always returns at least one cell.
        return drawPieces(kShapes, kShapes,
                          [](const Taken& taken) { return pickNumbers(taken, kShapeCells); });
    };
    switch (level) {
        case 1:
        case kEmptyChartLevel:
            return shapes();
        case 2:
            return rectangles();
        case 3:
            // Level 3 takes whole rows, starting at the first cell of each; level 4 swaps starts
            // and offsets and so takes whole columns.
            return fromStarts(every(0, kColumns, kColumns), every(0, 1, kColumns));
        case 4:
            return fromStarts(every(0, 1, kColumns), every(0, kColumns, kColumns));
        case 5:
            // The starts are 0, 5, 10 up to 95, each with the four cells after it; 17 of these 20
            // runs are kept.
            return fromStarts(shuffledFirst(every(0, 5, 20), kHalfRows), every(0, 1, 5));
        case 6:
            // Single cells 4, 9, 14 and so on up to 99.
            return singles(every(4, 5, 20));
        case 7:
            return drawPieces(kShapes, kMostDraws, pickCross);
        case 8: {
            Cells corners;
            // Corners at every second row and column make 25 squares of 2x2 that cannot overlap;
            // 17 of them are kept.
            for (const int r : every(0, 2, 5)) {
                for (const int c : every(0, 2, 5)) corners.push_back(c + kColumns * r);
            }
            return fromStarts(shuffledFirst(corners, kSquares), {0, 1, kColumns, kColumns + 1});
        }
        case 10:
            return singles(every(1, 2, 50));
        case 11:
            return singles(every(0, 2, 50));
        case 12:
            return dominoes();
        case 13:
            return singles(every(0, 1, kCells));
        // A level without a case gets no pieces.
        default:
            return {};
    }
}

// Each cell is followed by a comma and a space, the last one too: 3 and 4 give "[3, 4, ]", and no
// cells give "[]".
std::string answerText(const Cells& cells) {
    std::string text = "[";
    for (const int cell : cells) text += std::to_string(cell) + ", ";
    return text + "]";
}

}  // namespace hundredpuzzle

// How each level of the hundred puzzle cuts the hundred chart into pieces, as plain values. Cell i
// shows the number i + 1, in column i % 10 from the left and row i / 10 from the top.
#pragma once

#include <array>
#include <vector>

namespace hundredpuzzle {

inline constexpr int kColumns = 10;
inline constexpr int kCells = 100;
inline constexpr int kLevelCount = 13;
// The level whose chart stays empty until the last piece is in place.
inline constexpr int kEmptyChartLevel = 9;

using Cells = std::vector<int>;
using Taken = std::array<bool, kCells>;

// A random connected shape of up to `count` free cells, in the order in which they joined it.
Cells pickNumbers(const Taken& taken, int count);
// A rectangle of free cells, column by column and each from the top; empty when it meets a
// taken cell.
Cells pickRect(const Taken& taken, int width, int height);
// A centre and its left, right, upper and lower neighbours; empty when one is taken.
Cells pickCross(const Taken& taken);

// The pieces of the level, in the order made; none for a level outside 1 to 13.
std::vector<Cells> cutChart(int level);

// "[3, 4, 13, ]": the record of a piece.
std::string answerText(const Cells& cells);

}  // namespace hundredpuzzle

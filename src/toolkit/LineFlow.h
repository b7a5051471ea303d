// Words, gaps and pictures set one after another in lines, as a sentence that is built of pieces
// rather than one label: where each piece goes, and in lines as even as their number lets them be.
#pragma once

#include <vector>

#include "base/Geometry.h"

struct FlowPiece {
    float width = 0;
    // Kept to the piece before it on its line, without the gap, as a full stop to its word.
    bool sticks = false;
};

struct LineFlow {
    // Of each piece, from the first line's start: x along its line, y its line's index.
    std::vector<Vec2> places;
    int lines = 0;
    // From the first piece's start to the last one's end, line by line.
    std::vector<float> lineWidths;
};

// In lines no wider than `maxWidth` (no limit at 0), `gap` between two pieces. A piece wider than
// the line starts a line of its own.
LineFlow flowIntoLines(const std::vector<FlowPiece>& pieces, float gap, float maxWidth);

// The same in the least width that keeps the number of lines, so that the last holds no lone word
// while the line above has room for it.
LineFlow flowIntoEvenLines(const std::vector<FlowPiece>& pieces, float gap, float maxWidth);

/*
 * Places pieces greedily from left to right, and evens the lines by repeating that pass at trial
 * widths.
 */
#include "toolkit/LineFlow.h"

#include "toolkit/Labels.h"

LineFlow flowIntoLines(const std::vector<FlowPiece>& pieces, float gap, float maxWidth) {
    LineFlow flow{.lines = pieces.empty() ? 0 : 1};
    float x = 0;
    for (const FlowPiece& piece : pieces) {
        if (piece.sticks) {
            // Takes back the gap added after the piece before: with widths 30 and 10 and a gap of
            // 5, the second lands at 30. Such a piece never wraps, even past `maxWidth`.
            x -= gap;
        } else if (maxWidth > 0 && x > 0 && x + piece.width > maxWidth) {
            x = 0;
            ++flow.lines;
        }
        flow.places.push_back({x, float(flow.lines - 1)});
        flow.lineWidths.resize(flow.lines);
        flow.lineWidths.back() = x + piece.width;
        x += piece.width + gap;
    }
    return flow;
}

LineFlow flowIntoEvenLines(const std::vector<FlowPiece>& pieces, float gap, float maxWidth) {
    if (maxWidth <= 0) return flowIntoLines(pieces, gap, maxWidth);
    const float width = MavoUtil::balancedWidth(
        maxWidth, [&](float tried) { return flowIntoLines(pieces, gap, tried).lines; });
    return flowIntoLines(pieces, gap, width);
}

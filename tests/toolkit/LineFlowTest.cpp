#include <gmock/gmock.h>

#include "toolkit/LineFlow.h"

namespace {

using testing::ElementsAre;

std::vector<FlowPiece> words(std::initializer_list<float> widths) {
    std::vector<FlowPiece> pieces;
    for (const float width : widths) pieces.push_back({.width = width});
    return pieces;
}

// Filled as full as they go, five words of 100 left the last alone on the second line.
TEST(LineFlow, EvenLinesShareTheWordsTheRoomNeedsThemIn) {
    const LineFlow full = flowIntoLines(words({100, 100, 100, 100, 100}), 10, 450);
    EXPECT_EQ(full.lines, 2);
    EXPECT_EQ(full.places.back(), Vec2(0, 1));

    const LineFlow even = flowIntoEvenLines(words({100, 100, 100, 100, 100}), 10, 450);
    EXPECT_THAT(even.places,
                ElementsAre(Vec2(0, 0), Vec2(110, 0), Vec2(220, 0), Vec2(0, 1), Vec2(110, 1)));
    EXPECT_THAT(even.lineWidths, ElementsAre(320, 210));
    // What fits on one line stays on one.
    EXPECT_EQ(flowIntoEvenLines(words({100, 100}), 10, 450).lines, 1);
    EXPECT_EQ(flowIntoEvenLines(words({100, 100}), 10, 0).lines, 1);
}

// A full stop keeps to its word, even beyond the line's end; a piece wider than the line leaves
// no empty line before it.
TEST(LineFlow, AStickingPieceKeepsToTheOneBefore) {
    std::vector<FlowPiece> pieces = words({100, 100, 20});
    pieces.back().sticks = true;
    const LineFlow flow = flowIntoLines(pieces, 10, 205);
    EXPECT_THAT(flow.places, ElementsAre(Vec2(0, 0), Vec2(0, 1), Vec2(100, 1)));

    EXPECT_THAT(flowIntoLines(words({500, 100}), 10, 300).places,
                ElementsAre(Vec2(0, 0), Vec2(0, 1)));
}

}  // namespace

/*
 * Computes card widths and places without touching any node. trayPlaces breaks the cards into
 * rows, and centredRows and rowsCentredOn then shift its result sideways and up or down.
 */
#include "games/sentences/sentencemaker/Layout.h"

#include <algorithm>
#include <cmath>

namespace zavedorovu::sentencemaker {
namespace {

constexpr float kCardGap = 20;
constexpr float kRowGap = 10;

}  // namespace

// A text 130 wide needs 230, which is rounded up to 15 steps, 240.
float cardWidthFor(float textWidth) {
    return std::ceil((textWidth + kCardPadding) / kCardStep) * kCardStep;
}

std::vector<Vec2> trayPlaces(const std::vector<float>& widths, const Rect& tray) {
    std::vector<Vec2> places;
    Vec2 cursor{tray.minX(), tray.maxY()};
    for (const float width : widths) {
        places.push_back(cursor);
        // The card is placed before this test, so it may hang over the edge. In a tray of 1600,
        // cards of 400 start at 0, 420, 840 and 1260, and the fifth opens the next row, 138 lower.
        if (cursor.x + width + kCardGap > tray.maxX()) {
            cursor = {tray.minX(), cursor.y - kCardHeight - kRowGap};
        } else {
            cursor.x += width + kCardGap;
        }
    }
    return places;
}

std::vector<Vec2> centredRows(std::vector<Vec2> places, const std::vector<float>& widths,
                              float middle) {
    for (std::size_t first = 0; first < places.size();) {
        // Equal heights mark a row; trayPlaces gives its cards the very same y.
        std::size_t end = first;
        while (end < places.size() && places[end].y == places[first].y) ++end;
        const float left = places[first].x;
        const float right = places[end - 1].x + widths[end - 1];
        const float shift = middle - (left + right) / 2;
        for (std::size_t index = first; index < end; ++index) places[index].x += shift;
        first = end;
    }
    return places;
}

std::vector<Vec2> rowsCentredOn(std::vector<Vec2> places, float middle) {
    if (places.empty()) return places;
    const auto [lowest, highest] = std::ranges::minmax(places, {}, &Vec2::y);
    // Places are top edges, so the lowest row's foot is one card height further down.
    const float shift = middle - (highest.y + lowest.y - kCardHeight) / 2;
    for (Vec2& place : places) place.y += shift;
    return places;
}

}  // namespace zavedorovu::sentencemaker

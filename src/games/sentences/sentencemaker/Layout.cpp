#include "games/sentences/sentencemaker/Layout.h"

#include <cmath>

namespace zavedorovu::sentencemaker {
namespace {

constexpr float kCardGap = 20;
constexpr float kRowGap = 10;

}  // namespace

float cardWidthFor(float textWidth) {
    return std::ceil((textWidth + kCardPadding) / kCardStep) * kCardStep;
}

std::vector<Vec2> trayPlaces(const std::vector<float>& widths, const Rect& tray) {
    std::vector<Vec2> places;
    Vec2 cursor{tray.minX(), tray.maxY()};
    for (const float width : widths) {
        places.push_back(cursor);
        if (cursor.x + width + kCardGap > tray.maxX()) {
            cursor = {tray.minX(), cursor.y - kCardHeight - kRowGap};
        } else {
            cursor.x += width + kCardGap;
        }
    }
    return places;
}

}  // namespace zavedorovu::sentencemaker

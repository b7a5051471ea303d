// Where the sentence maker's cards lie, and how wide they are, as plain values.
#pragma once

#include <vector>

#include "base/Geometry.h"

namespace zavedorovu::sentencemaker {

inline constexpr float kCardHeight = 128;
inline constexpr float kCardPadding = 100;  // around the text, at the least
inline constexpr float kCardStep = 16;

// Whole steps of 16, at least the padding wider than the text.
float cardWidthFor(float textWidth);

// The top-left corners of cards of these widths, row by row from the tray's top-left corner. A
// card that would pass the tray's right edge begins the next row, unless it is first in its row.
std::vector<Vec2> trayPlaces(const std::vector<float>& widths, const Rect& tray);

}  // namespace zavedorovu::sentencemaker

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
// card that reaches past the tray's right edge ends its row, so cards whose widths and gaps add up
// to no more than two widths of the tray always lie in two rows.
std::vector<Vec2> trayPlaces(const std::vector<float>& widths, const Rect& tray);

// The same places with each row moved to be centred on `middle`, so that a short row does not
// sit at the left of its tray.
std::vector<Vec2> centredRows(std::vector<Vec2> places, const std::vector<float>& widths,
                              float middle);

// The same places moved up or down together, so that their rows are centred on `middle`.
std::vector<Vec2> rowsCentredOn(std::vector<Vec2> places, float middle);

}  // namespace zavedorovu::sentencemaker

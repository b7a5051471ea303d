// The measures and pictures that the math views share.
#pragma once

#include "games/eggquiz/views/PlayArea.h"

namespace EggQuiz {

inline constexpr Rect kLargeBox{100, 468, 2360, 1012};
inline constexpr float kNumberFontSize = 224;

// The digits along the bottom, to tap or to drag.
inline const Texts kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr CardRow kDigitRow{{192, 300}, {{196, 228}, {241, 0}}};
inline constexpr float kDigitFontSize = 200;

inline const std::string kYellowDot = "pretest_math_dot_yellow.png";
inline const std::string kAnswerGap = "pretest-math-emptyanswer-dotted-large.png";

// Where item `index` lies in rows of `columns` that run downwards from the origin.
constexpr Vec2 gridOffset(int index, int columns, Size cell) {
    return {(index % columns) * cell.width, -(index / columns) * cell.height};
}

}  // namespace EggQuiz

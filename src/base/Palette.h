// The school's colours, the same as the pack's drawings use, for what a screen draws in code. They
// lie this low so that the engine's own dialog is drawn in them too.
#pragma once

#include "base/Color.h"

namespace palette {

inline constexpr Color kSky{110, 198, 240};
inline constexpr Color kGrass{147, 207, 90};
inline constexpr Color kWood{200, 147, 90};
inline constexpr Color kCream{255, 248, 231};
inline constexpr Color kInk{74, 52, 40};
inline constexpr Color kCoral{226, 87, 76};
inline constexpr Color kAmber{246, 176, 74};
inline constexpr Color kSun{255, 210, 63};
inline constexpr Color kIndigo{85, 102, 184};

}  // namespace palette

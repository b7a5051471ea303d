// The school's colours, as the pictures of the pack are drawn in them, for what the code draws
// or writes over those pictures.
#pragma once

#include "base/Color.h"

namespace palette {

inline constexpr Color sky{0x6e, 0xc6, 0xf0};
inline constexpr Color grass{0x93, 0xcf, 0x5a};
inline constexpr Color wood{0xc8, 0x93, 0x5a};
inline constexpr Color cream{0xff, 0xf8, 0xe7};
inline constexpr Color ink{0x4a, 0x34, 0x28};  // text on light ground
inline constexpr Color coral{0xe2, 0x57, 0x4c};
inline constexpr Color amber{0xf6, 0xb0, 0x4a};
inline constexpr Color sun{0xff, 0xd2, 0x3f};
inline constexpr Color indigo{0x55, 0x66, 0xb8};
inline constexpr Color night{0x26, 0x30, 0x5f};

}  // namespace palette

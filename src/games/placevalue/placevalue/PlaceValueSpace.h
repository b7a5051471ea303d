// Place value's folder, fonts, colours and sound effects.
#pragma once

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "games/placevalue/placevalue/Rules.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"

namespace PlaceValueSceneSpace {

using zavedorovu::placevalue::Kind;

inline constexpr char resourcePath[] = "PlaceValue/";
inline constexpr Size gameSize{2560, 1800};
inline constexpr char vorvinNumbersFont[] = "fonts/vorvinnumbers.ttf";
inline constexpr auto arialFont = kSystemFont;
// The plates' digits, larger than the smallest words, as they fill their plates.
inline constexpr float kPlateDigitSize = 100;
// A drop that is carried or jumps over the plates passes in front of them, and of other drops.
inline constexpr int kDropZ = 300;
inline constexpr int kRaisedDropZ = 320;

// Each tank's own colour, for its numbers and its "+" sign.
Color colourOf(Kind kind);
inline constexpr Color takeAwayColour{255, 120, 160};  // at 5:1 on the signs' navy
// "hundred", "ten" or "one", as the pictures are named.
std::string wordOf(Kind kind);
// "100", "10" or "1", as the nodes are named.
std::string numberOf(Kind kind);

inline std::string picture(std::string_view name) {
    return std::string(resourcePath) + std::string(name);
}

inline SoundEffect pickEffect() {
    return SoundEffect("Common/Sounds/Effect/matrix_clickblock.m4a");
}
inline SoundEffect layEffect() {
    return SoundEffect("Common/Sounds/Effect/matrix_wrongmove.m4a");
}
inline SoundEffect incorrectEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Wood_InCorrect.m4a");
}
inline SoundEffect solveEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Counting_Win.m4a");
}
inline SoundEffect correctEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Wood_Correct.m4a");
}
inline SoundEffect successEffect() {
    return SoundEffect("Common/Sounds/Effect/success.m4a");
}

}  // namespace PlaceValueSceneSpace

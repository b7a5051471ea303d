// The multiplication board's folder, colours, font and sound effects.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"

namespace MultiplicationBoardSceneSpace {

// Ends in a slash, so a file name can be appended to it directly.
inline constexpr char resourcePath[] = "MultiplicationBoard/";
inline constexpr Size gameSize{2560, 1800};
inline constexpr Color yellowColor{255, 216, 0};  // numbers
inline constexpr Color greenColor{0, 181, 8};     // "+", "X" and "="
inline constexpr auto arialFont = kSystemFont;

// The sounds are functions rather than constants, so including this header builds no SoundEffect;
// each call makes a new one.
inline SoundEffect pickEffect() {
    return SoundEffect("Common/Sounds/Effect/picklamp.m4a");
}
inline SoundEffect snapEffect() {
    return SoundEffect("Common/Sounds/Effect/putdownamp.m4a");
}
inline SoundEffect solveEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Counting_Win.m4a");
}
SoundEffect onlampEffect(int number);  // 1 to 5
inline SoundEffect onlampEffect1() {
    return onlampEffect(1);
}
inline SoundEffect onlampEffect2() {
    return onlampEffect(2);
}
inline SoundEffect onlampEffect3() {
    return onlampEffect(3);
}
inline SoundEffect onlampEffect4() {
    return onlampEffect(4);
}
inline SoundEffect onlampEffect5() {
    return onlampEffect(5);
}
// Must stay in step with the range that onlampEffect takes: a number from 1 to kLampSounds has to
// be one it accepts, so a sixth sound means raising this as well.
inline constexpr int kLampSounds = 5;

}  // namespace MultiplicationBoardSceneSpace

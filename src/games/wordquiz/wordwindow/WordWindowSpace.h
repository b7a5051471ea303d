// The word window's folder, fonts, colours, timings and effects, shared by its scene's parts.
#pragma once

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "toolkit/Fonts.h"

namespace WordWindowSceneSpace {

inline constexpr char folder[] = "wordwindow/";
inline constexpr auto arialFont = kSystemFont;
inline constexpr char highlightFont[] = "fonts/andikanewbasic-b.ttf";
// The formula marks its highlighted part only by a change of typeface, the colour being the same.
// Its plain parts are Mukta's bold, for which the pack stands in Andika's bold elsewhere, the face
// of the highlighted part: here they are set in the bold of another typeface, so that it shows.
inline constexpr char formulaPlainFont[] = "fonts/NotoSans-Bold.ttf";
inline constexpr Color cardTextColour{64, 39, 22};
inline constexpr Color formulaFront{20, 13, 7};
inline constexpr Color formulaBack{216, 191, 163};

inline constexpr char pickEffect[] = "Common/Sounds/Effect/SFX_Wood_SlideOut.m4a";
inline constexpr char snapEffect[] = "Common/Sounds/Effect/SFX_Wood_Correct.m4a";
inline constexpr char solveEffect[] = "Common/Sounds/Effect/SFX_Counting_Win.m4a";
inline constexpr char missEffect[] = "Common/Sounds/Effect/blockmiss.m4a";

inline constexpr Seconds maxSequenceTime = 7.0f;
inline constexpr Seconds boardFlipFrameDelay = 0.05f;
inline constexpr Seconds boardShakeFrameDelay = 0.05f;
inline constexpr Seconds sequenceStartDelay = 1.0f;
inline constexpr Seconds simpleSequenceEndDelay = 2.0f;
inline constexpr int tigerBearPercent = 20;
inline constexpr Seconds rightAnswerEffectTime = 1.5f;
inline constexpr float endShineSpacing = 700;
inline constexpr Seconds endShineTime = 1.5f;

inline constexpr Seconds stoneMoveTime = 0.22f;
inline constexpr Seconds pawLeaveTime = 0.15f;
inline constexpr Seconds groupDelay = 1.0f;
inline constexpr Seconds simpleStoneDelay = 0.5f;
inline constexpr Seconds stoneDelay = 0.6f;
inline constexpr Seconds cardFlipTime = 0.1f;

inline std::string picture(std::string_view name) {
    return std::string(folder) + std::string(name);
}
inline std::string sound(std::string_view name) {
    return "games/wordwindow/sounds/" + std::string(name) + ".m4a";
}

}  // namespace WordWindowSceneSpace

// Quick facts' folder, sounds, fonts, sizes and colours, and the small movements its gems share.
#pragma once

#include <array>
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Action.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"

namespace QuickFactsSceneSpace {

inline constexpr char resourcePath[] = "quickfacts/";
inline constexpr char bgmSound[] = "games/quickfacts/sounds/vorvin_bgm_quickfacts.m4a";
inline constexpr char correctSoundPrefix[] = "games/quickfacts/sounds/correct_";
inline constexpr char wrongSound[] = "games/quickfacts/sounds/wrong.m4a";
inline constexpr char createGemSound[] = "games/quickfacts/sounds/create_gem.m4a";
inline constexpr Size gameSize{2560, 1800};
inline constexpr Size quizSize{852, 183};
inline constexpr const char* numberFont = kPlainBoldFont;
inline constexpr auto debugFont = kBoldFont;

inline constexpr int MAX_QUIZ_LINE = 6;
// Percent by line. The column fades by the same steps as at first, but from higher up, so that
// its last line still reads at 4.5:1 on the dark wall.
inline constexpr std::array fadeLevelForQuiz{95, 90, 85, 80, 75, 68};
inline constexpr int GEM_PADDING_COL = 51;
inline constexpr int GEM_PADDING_ROW = 71;
inline constexpr Color quizColorBackGauge{243, 197, 72};
inline constexpr Color quizColorFrontGauge{0, 0, 0};
inline constexpr int kHighestCombo = 5;

inline std::string picture(std::string_view name) {
    return std::string(resourcePath) + std::string(name);
}

// The right sound rises with the combo, 0 to 4.
SoundEffect rightEffect(int level);
inline SoundEffect wrongEffect() {
    return SoundEffect(wrongSound);
}
inline SoundEffect showGemEffect() {
    return SoundEffect(createGemSound);
}

// After `delay`: a bouncing growth to full size in `duration`.
Action getActionAppear(Seconds delay, Seconds duration);
// After `delay`: a fade out in `duration`.
Action getActionDisAppear(Seconds delay, Seconds duration);
// After `delay`: eight quick moves sideways by `amplitude`, ending where it began.
Action getActionShake(Seconds delay, float amplitude);

}  // namespace QuickFactsSceneSpace

// The number matching game. The cards of a few pairs lie face up on the board: a numeral and as
// many dots, or a group of things and its numeral. The child drags each card onto its partner and
// hears the number; when every pair is made, the next problem is dealt.
#pragma once

#include "games/matching/numbermatching/LevelData.h"
#include "toolkit/matching/MatchingScene.h"

namespace NumberMatching {

inline constexpr char SOLVE_EFFECT_SOUND[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";

std::string nextButtonTitle();

}  // namespace NumberMatching

using NumberMatchingCard = matching::MatchingCard;

class NumberMatchingScene : public matching::MatchingScene {
public:
    using Problem = matching::Problem;

    // The cards may not come near the right and top edges, where the board lies off screen on
    // narrow windows.
    static constexpr float kSafeAreaShare = 0.95f;

    static Ref<Scene> createScene(int level);

    NumberMatchingScene();
};

// The letter matching game. The cards of a few pairs lie face up on the board, a capital and its
// small letter, or a letter and a picture of a word that begins with it. The child drags each card
// onto its partner; when every pair is made, the next problem is dealt.
#pragma once

#include "games/wordbuilding/lettermatching/LevelData.h"
#include "toolkit/matching/MatchingScene.h"

using LetterMatchingCard = matching::MatchingCard;

namespace LetterMatching {

inline constexpr char SOLVE_EFFECT_SOUND[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";

std::string nextButtonTitle();

}  // namespace LetterMatching

class LetterMatchingScene : public matching::MatchingScene {
public:
    using Problem = matching::Problem;

    static Ref<Scene> createScene(int level);

    LetterMatchingScene();
};

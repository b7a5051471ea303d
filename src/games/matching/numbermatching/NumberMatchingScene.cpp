/*
 * Sets up the number matching game on the shared matching scene: the constructor hands the base
 * class its pictures, sound, style and source of pairs, and createScene makes a scene for one
 * level.
 */
#include "games/matching/numbermatching/NumberMatchingScene.h"

#include "toolkit/matching/NextButton.h"

using namespace zavedorovu::numbermatching;

namespace {

constexpr char kBackground[] = "NumberMatching/Images/matching_bg_bigger.jpg";

}  // namespace

std::string NumberMatching::nextButtonTitle() {
    return matching::nextButtonTitle();
}

Ref<Scene> NumberMatchingScene::createScene(int level) {
    const Ref<NumberMatchingScene> game = create<NumberMatchingScene>();
    game->setLevel(level);
    return sceneWith(game);
}

// The table is passed as a function, so defaultData runs only when the base class calls it, not
// while these arguments are built.
NumberMatchingScene::NumberMatchingScene()
    : MatchingScene({.name = "NumberMatching",
                     .background = kBackground,
                     .solveSound = NumberMatching::SOLVE_EFFECT_SOUND,
                     .style = {.pictureFolder = kPictureFolder,
                               .safeAreaShare = kSafeAreaShare,
                               .shufflesPlaces = true,
                               .dealsApart = true},
                     .table = [] { return matching::PairTable(LevelData::defaultData()); }}) {}

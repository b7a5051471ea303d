#include "games/wordbuilding/lettermatching/LetterMatchingScene.h"

#include "toolkit/matching/NextButton.h"

using namespace zavedorovu::lettermatching;

namespace {

constexpr char kBackground[] = "NumberMatching/Images/matching_bg_bigger.jpg";

}  // namespace

std::string LetterMatching::nextButtonTitle() {
    return matching::nextButtonTitle();
}

Ref<Scene> LetterMatchingScene::createScene(int level) {
    const Ref<LetterMatchingScene> game = create<LetterMatchingScene>();
    game->setLevel(level);
    return sceneWith(game);
}

LetterMatchingScene::LetterMatchingScene()
    : MatchingScene({.name = "LetterMatching",
                     .background = kBackground,
                     .solveSound = LetterMatching::SOLVE_EFFECT_SOUND,
                     // The cards are dealt apart on a grid of their shown size: on the looser grid
                     // of their full size they would lie over each other and under the back arrow.
                     .style = {.pictureFolder = kPictureFolder, .dealsApart = true},
                     .table = [] { return matching::PairTable(LevelData::defaultData()); }}) {}

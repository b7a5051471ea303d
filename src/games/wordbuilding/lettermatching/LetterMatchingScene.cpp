#include "games/wordbuilding/lettermatching/LetterMatchingScene.h"

#include "toolkit/matching/NextButton.h"

using namespace zavedorovu::lettermatching;

namespace {

constexpr char kBackground[] = "NumberMatching/Images/matching_bg_bigger.jpg";
constexpr matching::CardScales kScales{.normal = 0.8f, .touch = 0.9f};
// Six pairs fill a narrow board so that a card pushed aside found no room clear of the others and
// came to rest against one, edge to edge: they are shown smaller.
constexpr std::size_t kMostRoomyPairs = 5;
constexpr matching::CardScales kCrowdedScales{.normal = 0.72f, .touch = 0.81f};
// One or two pairs at 0.8 stood small in the middle of a bare meadow: they are shown larger, as
// number matching shows its first level's.
constexpr std::size_t kMostLargePairs = 2;
constexpr matching::CardScales kLargeScales{.normal = 1.0f, .touch = 1.2f};

matching::CardScales scalesFor(int, std::size_t pairs) {
    if (pairs <= kMostLargePairs) return kLargeScales;
    return pairs > kMostRoomyPairs ? kCrowdedScales : kScales;
}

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
                     .table = [] { return matching::PairTable(LevelData::defaultData()); },
                     .scales = scalesFor}) {}

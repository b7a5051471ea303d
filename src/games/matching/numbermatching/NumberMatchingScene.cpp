#include "games/matching/numbermatching/NumberMatchingScene.h"

#include "toolkit/matching/NextButton.h"

using namespace zavedorovu::numbermatching;

namespace {

constexpr char kBackground[] = "NumberMatching/Images/matching_bg_bigger.jpg";
constexpr matching::CardScales kFirstLevelScales{.normal = 1.0f, .touch = 1.2f};
constexpr matching::CardScales kScales{.normal = 0.8f, .touch = 0.9f};

}  // namespace

std::string NumberMatching::nextButtonTitle() {
    return matching::nextButtonTitle();
}

matching::CardScales NumberMatching::cardScalesFor(int level) {
    return level == 1 ? kFirstLevelScales : kScales;
}

namespace {

// Every board of a level alike, whatever its number of pairs.
matching::CardScales scalesFor(int level, std::size_t) {
    return NumberMatching::cardScalesFor(level);
}

}  // namespace

Ref<Scene> NumberMatchingScene::createScene(int level) {
    const Ref<NumberMatchingScene> game = create<NumberMatchingScene>();
    game->setLevel(level);
    return sceneWith(game);
}

NumberMatchingScene::NumberMatchingScene()
    : MatchingScene({.name = "NumberMatching",
                     .background = kBackground,
                     .solveSound = NumberMatching::SOLVE_EFFECT_SOUND,
                     .style = {.pictureFolder = kPictureFolder,
                               .safeAreaShare = kSafeAreaShare,
                               .shufflesPlaces = true,
                               .dealsApart = true},
                     .table = [] { return matching::PairTable(LevelData::defaultData()); },
                     .scales = scalesFor}) {}

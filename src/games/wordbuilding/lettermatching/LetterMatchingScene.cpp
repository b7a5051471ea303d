#include "games/wordbuilding/lettermatching/LetterMatchingScene.h"

#include "toolkit/matching/NextButton.h"

using namespace zavedorovu::lettermatching;

namespace {

constexpr char kBackground[] = "NumberMatching/Images/matching_bg_bigger.jpg";
// The cards' scales by the number of pairs on the board, where they differ from 0.8 and 0.9 at
// rest and held. One or two pairs at 0.8 stood small in the middle of a bare meadow: they are
// shown larger, as number matching shows its first level's, and a lone pair larger still. Five or
// six pairs fill the narrow halves of the board so that their cards were dealt all but touching,
// and a card pushed aside found no room clear of the others and came to rest against one: they
// are shown smaller, and so lie apart.
struct ScalesForPairs {
    std::size_t mostPairs;
    matching::CardScales scales;
};
constexpr ScalesForPairs kScalesByPairs[] = {
    {1, {.normal = 1.4f, .touch = 1.6f}},
    {2, {.normal = 1.0f, .touch = 1.2f}},
    {4, {.normal = 0.8f, .touch = 0.9f}},
    {5, {.normal = 0.72f, .touch = 0.81f}},
};
constexpr matching::CardScales kFullBoardScales{.normal = 0.64f, .touch = 0.72f};

matching::CardScales scalesFor(int, std::size_t pairs) {
    for (const auto& [mostPairs, scales] : kScalesByPairs) {
        if (pairs <= mostPairs) return scales;
    }
    return kFullBoardScales;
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

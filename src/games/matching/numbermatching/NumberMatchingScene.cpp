#include "games/matching/numbermatching/NumberMatchingScene.h"

#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "toolkit/matching/NextButton.h"

using namespace zavedorovu::numbermatching;

namespace {

constexpr char kBackground[] = "NumberMatching/Images/matching_bg_bigger.jpg";
constexpr matching::CardScales kFirstLevelScales{.normal = 1.0f, .touch = 1.2f};
constexpr matching::CardScales kScales{.normal = 0.8f, .touch = 0.9f};
constexpr Seconds kPopupDelay = 1;
constexpr Seconds kNextProblemDelay = 0.2f;

}  // namespace

std::string NumberMatching::nextButtonTitle() {
    return matching::nextButtonTitle();
}

matching::CardScales NumberMatching::cardScalesFor(int level) {
    return level == 1 ? kFirstLevelScales : kScales;
}

Ref<Scene> NumberMatchingScene::createScene(int level) {
    const Ref<NumberMatchingScene> game = create<NumberMatchingScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void NumberMatchingScene::init() {
    frame_ = addGameFrame(*this, {.background = kBackground});
    board_ = frame_.gameNode->add(create<matching::MatchingBoard>(matching::MatchingBoardStyle{
        .pictureFolder = kPictureFolder,
        .safeAreaShare = kSafeAreaShare,
        .shufflesPlaces = true,
    }));
    board_->onAnswer = [this](const std::string& given, const std::string& correct) {
        answerLog_.record(currentProblemID_, given, correct);
    };
    board_->onAllPairsMade = [this] { onSolve(); };
    nextButton_ = matching::addNextButton(*this, [this] { advanceToNextProblem(); });
}

void NumberMatchingScene::onEnter() {
    const auto [sheetID, worksheet] = LevelData::defaultData().draw(answerLog_.level);
    answerLog_.sheet = sheetID;
    worksheet_ = worksheet;
    currentProblemID_ = worksheet_.beginProblemID();
    frame_.progress->setMax(worksheet_.size());
}

void NumberMatchingScene::onStart() {
    advancing_ = false;
    problem_ = worksheet_.problemByID(currentProblemID_);
    nextButton_->setVisible(false);
    frame_.progress->setCurrent(currentProblemID_ - worksheet_.beginProblemID() + 1);
    initCardList();
}

void NumberMatchingScene::initCardList() {
    board_->deal(problem_, currentProblemID_, NumberMatching::cardScalesFor(answerLog_.level));
}

void NumberMatchingScene::onSolve() {
    sounds().playEffectSound(NumberMatching::SOLVE_EFFECT_SOUND);
    frame_.progress->setCurrent(currentProblemID_ - worksheet_.beginProblemID() + 1,
                                /*done=*/true);
    if (isLastProblem()) return completeGameAfter(kPopupDelay);
    advanceToNextProblem();
}

void NumberMatchingScene::advanceToNextProblem() {
    if (std::exchange(advancing_, true)) return;
    ++currentProblemID_;
    run(sequence(wait(kNextProblemDelay), [this] { onStart(); }));
}

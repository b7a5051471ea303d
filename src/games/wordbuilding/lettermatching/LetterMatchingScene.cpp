#include "games/wordbuilding/lettermatching/LetterMatchingScene.h"

#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "toolkit/matching/NextButton.h"

using namespace zavedorovu::lettermatching;

namespace {

constexpr char kBackground[] = "NumberMatching/Images/matching_bg_bigger.jpg";
constexpr matching::CardScales kScales{.normal = 0.8f, .touch = 0.9f};
constexpr Seconds kPopupDelay = 1;
constexpr Seconds kNextProblemDelay = 0.2f;

}  // namespace

std::string LetterMatching::nextButtonTitle() {
    return matching::nextButtonTitle();
}

Ref<Scene> LetterMatchingScene::createScene(int level) {
    const Ref<LetterMatchingScene> game = create<LetterMatchingScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void LetterMatchingScene::init() {
    frame_ = addGameFrame(*this, {.background = kBackground});
    board_ = frame_.gameNode->add(create<matching::MatchingBoard>(
        matching::MatchingBoardStyle{.pictureFolder = kPictureFolder}));
    board_->onAnswer = [this](const std::string& given, const std::string& correct) {
        answerLog_.record(currentProblemID_, given, correct);
    };
    board_->onAllPairsMade = [this] { onSolve(); };
    nextButton_ = matching::addNextButton(*this, [this] { advanceToNextProblem(); });
}

void LetterMatchingScene::onEnter() {
    const auto [sheetID, worksheet] = LevelData::defaultData().draw(answerLog_.level);
    answerLog_.sheet = sheetID;
    worksheet_ = worksheet;
    currentProblemID_ = worksheet_.beginProblemID();
    frame_.progress->setMax(worksheet_.size());
}

void LetterMatchingScene::onStart() {
    advancing_ = false;
    problem_ = worksheet_.problemByID(currentProblemID_);
    nextButton_->setVisible(false);
    frame_.progress->setCurrent(currentProblemID_ - worksheet_.beginProblemID() + 1);
    initCardList();
}

void LetterMatchingScene::initCardList() {
    board_->deal(problem_, currentProblemID_, kScales);
}

void LetterMatchingScene::onSolve() {
    sounds().playEffectSound(LetterMatching::SOLVE_EFFECT_SOUND);
    frame_.progress->setCurrent(currentProblemID_ - worksheet_.beginProblemID() + 1,
                                /*done=*/true);
    if (isLastProblem()) return completeGameAfter(kPopupDelay);
    advanceToNextProblem();
}

void LetterMatchingScene::advanceToNextProblem() {
    if (std::exchange(advancing_, true)) return;
    ++currentProblemID_;
    run(sequence(wait(kNextProblemDelay), [this] { onStart(); }));
}

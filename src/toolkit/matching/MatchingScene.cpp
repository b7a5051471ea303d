#include "toolkit/matching/MatchingScene.h"

#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "toolkit/matching/NextButton.h"

namespace matching {

namespace {

constexpr Seconds kPopupDelay = 1;
constexpr Seconds kNextProblemDelay = 0.2f;
// Across, as wide as the safe area's side margins: on a 4:3 window the board's sides are the
// window's, and cards nearer look cut by it. Upward, enough to keep the cards on the tables'
// cloths.
constexpr Vec2 kPlayMargin{90, 70};

// Where they differ from 0.8 and 0.9 at rest and held. One or two pairs at 0.8 stood small in
// the middle of a bare meadow: they are shown larger, and a lone pair larger still. Five or six
// pairs fill the narrow halves of the board so that their cards were dealt all but touching, and
// a card pushed aside found no room clear of the others and came to rest against one: they are
// shown smaller, and so lie apart.
struct ScalesForPairs {
    std::size_t mostPairs;
    CardScales scales;
};
constexpr ScalesForPairs kScalesByPairs[] = {
    {1, {.normal = 1.4f, .touch = 1.6f}},
    {2, {.normal = 1.0f, .touch = 1.2f}},
    {4, {.normal = 0.8f, .touch = 0.9f}},
    {5, {.normal = 0.72f, .touch = 0.81f}},
};
constexpr CardScales kFullBoardScales{.normal = 0.64f, .touch = 0.72f};

}  // namespace

CardScales cardScalesFor(std::size_t pairs) {
    for (const auto& [mostPairs, scales] : kScalesByPairs) {
        if (pairs <= mostPairs) return scales;
    }
    return kFullBoardScales;
}

MatchingScene::MatchingScene(MatchingGame game)
    : game_(std::move(game)), answerLog_{.game = game_.name} {}

void MatchingScene::init() {
    frame_ = addGameFrame(*this, {.background = game_.background});
    board_ = frame_.gameNode->add(create<MatchingBoard>(game_.style));
    board_->onAnswer = [this](const std::string& given, const std::string& correct) {
        answerLog_.record(currentProblemID_, given, correct);
    };
    board_->onAllPairsMade = [this] { onSolve(); };
    board_->setPlayArea(playAreaOf(frame_));
    nextButton_ = addNextButton(*this, [this] { advanceToNextProblem(); });
}

Rect playAreaOf(const GameFrame& frame) {
    const Rect onBoard = frame.freeArea().overlap({{}, kBoardSize});
    return {onBoard.origin + kPlayMargin,
            onBoard.size - Size(2 * kPlayMargin.x, 2 * kPlayMargin.y)};
}

void MatchingScene::onEnter() {
    const auto [sheetID, worksheet] = game_.table().draw(answerLog_.level);
    answerLog_.sheet = sheetID;
    worksheet_ = worksheet;
    currentProblemID_ = worksheet_.beginProblemID();
    frame_.progress->setMax(worksheet_.size());
}

void MatchingScene::onStart() {
    advancing_ = false;
    problem_ = worksheet_.problemByID(currentProblemID_);
    nextButton_->setVisible(false);
    frame_.progress->setCurrent(currentProblemID_ - worksheet_.beginProblemID() + 1);
    board_->deal(problem_, currentProblemID_, cardScalesFor(problem_.size()));
}

void MatchingScene::onSolve() {
    sounds().playEffectSound(game_.solveSound);
    frame_.progress->setCurrent(currentProblemID_ - worksheet_.beginProblemID() + 1,
                                /*done=*/true);
    if (isLastProblem()) return completeGameAfter(kPopupDelay);
    advanceToNextProblem();
}

void MatchingScene::advanceToNextProblem() {
    if (std::exchange(advancing_, true)) return;
    ++currentProblemID_;
    run(sequence(wait(kNextProblemDelay), [this] { onStart(); }));
}

}  // namespace matching

#include "games/counting/movinginsects/MovingInsectsScene.h"

#include "engine/Actions.h"
#include "games/counting/movinginsects/DeckBase.h"
#include "locale/GameSoundManager.h"
#include "toolkit/FireworksEffect.h"

namespace zavedorovu::movinginsects {
namespace {

constexpr char kBackground[] = "/Background/moving_image_bg.png";

// From the bottom up: the cards, the board, and the insects in what is left.
constexpr float kMiddle = kGameSize.width / 2;
constexpr float kCardsBottom = 36;
constexpr float kBoardBottom = kCardsBottom + Card::defaultSize().height + 50;
constexpr float kFieldBottom = kBoardBottom + GameBoard::defaultSize().height;
constexpr Size kFieldSize{kGameSize.width, kGameSize.height - kFieldBottom};
constexpr Vec2 kDeckPosition{kGameSize.width * 1.1f, 77};

constexpr Seconds kSuspense = 0.9f;
constexpr Seconds kPraiseTime = 1;
constexpr Seconds kLastDotDelay = 0.1f;
constexpr int kHitSoundCount = 5;

void playHitEffect() {
    FireworksEffect::fire();
    sounds().playEffectSound(
        fmt::format("Common/Sounds/Effect/card_hit_{}.m4a", randomInt(1, kHitSoundCount)));
}

void playMissEffect() {
    MainDepot().soundForCardMiss().play();
    FireworksEffect::miss();
}

}  // namespace

void MovingInsectsScene::init(WorksheetPlay<MainWork> play) {
    play_ = std::move(play);
    answerLog_ = {.game = "MovingInsects", .level = play_.levelID, .sheet = play_.sheetID};
    frame_ = addGameFrame(*this, {.background = MainDepot().asset(kBackground),
                                  .gameAnchor = Anchor::MiddleBottom,
                                  .dotsAnchor = Anchor::MiddleTop,
                                  .onBackClick = play_.onFail});
    frame_.progress->setMax(play_.worksheet.size());
    addBoard();
}

void MovingInsectsScene::onEntranceFinished() {
    workID_ = play_.worksheet.beginProblemID();
    beginTheWork();
}

void MovingInsectsScene::addBoard() {
    board_ = frame_.gameNode->add(create<GameBoard>(),
                                  {.at = {kMiddle, kBoardBottom}, .anchor = Anchor::MiddleBottom});
}

void MovingInsectsScene::refreshChildNodes() {
    Node& game = *frame_.gameNode;
    game.removeAllChildren();
    addBoard();
    const DeckBase* deck = game.add(create<DeckBase>(), {.at = kDeckPosition});
    playerBase_ = game.add(create<PlayerBase>(), {.at = {0, kCardsBottom}});
    playerBase_->SlotCount.update(kCardCount);
    countField_ = game.add(create<CountField>(), {.at = {0, kFieldBottom}, .size = kFieldSize});

    cards_.clear();
    for (int number = 0; number < kCardCount; ++number) {
        cards_.push_back(addCard(number));
        deck->catchCard(*cards_.back());
    }
}

Card* MovingInsectsScene::addCard(int number) {
    Card* card = frame_.gameNode->add(create<Card>(), {.anchor = Anchor::Middle});
    card->Text.update(std::to_string(number));
    card->setToBack();
    card->OnTouchBegan = [this](Card& held) { lockTouchEventOnlyForTheCard(&held); };
    card->OnTouchCancelled = [this, number](Card&) { handleCardCancelled(number); };
    card->OnChosen = [this, number](Card&) { handleCardChosen(number); };
    return card;
}

void MovingInsectsScene::beginTheWork() {
    refreshChildNodes();
    frame_.progress->setCurrent(workID_);
    scheduleInsects();
    scheduleSum();
    for (int number = 0; number < kCardCount; ++number) dealCard(number);
}

// The timers belong to the nodes that they work on, and so end with the work.
void MovingInsectsScene::scheduleInsects() {
    CountField* field = countField_;
    const auto during = [field](KeyFrame key, std::function<void(Seconds)> walk) {
        field->after(key.beginTime(), [=] { walk(key.interval()); });
    };
    const int lhs = work().LHS;
    const int rhs = work().RHS;
    const KeyFrame first = MainDepot::keyForGroupA();
    const KeyFrame second = MainDepot::keyForGroupB();
    if (work().Op == "+") {
        during(first, [=](Seconds time) { field->appendGroupA(lhs, rhs, time); });
        during(second, [=](Seconds time) { field->appendGroupB(lhs, rhs, time); });
    } else if (work().Op == "-") {
        during(first, [=](Seconds time) { field->appendGroups(lhs - rhs, rhs, time); });
        during(second, [=](Seconds time) { field->removeGroupB(time); });
    }
}

void MovingInsectsScene::scheduleSum() {
    board_->LeftExpr.update(std::to_string(work().LHS));
    board_->Operator.update(work().Op);
    board_->RightExpr.update(std::to_string(work().RHS));

    const auto at = [board = board_](KeyFrame key, auto show, const SoundEffect& sound) {
        board->after(key.beginTime(), [=] {
            std::invoke(show, board);
            sound.play();
        });
    };
    const MainDepot depot;
    at(depot.keyForLeftExpr(), &GameBoard::showLeftExpr, depot.soundForCardinalNumber(work().LHS));
    at(depot.keyForOperator(), &GameBoard::showOperator, depot.soundForOperator(work().Op));
    at(depot.keyForRightExpr(), &GameBoard::showRightExpr,
       depot.soundForCardinalNumber(work().RHS));
    at(depot.keyForEquals(), &GameBoard::showEquals, depot.soundForOperator("="));
    at(depot.keyForQuestionMark(), &GameBoard::showQuestionMark, depot.soundForCardBirth());
}

void MovingInsectsScene::dealCard(int number) {
    Card& card = *cards_[number];
    const float turn = float(number) / (kCardCount + 1);
    const Seconds dealtAt = MainDepot::keyForCardAppear().interpolate(turn);
    const Seconds openedAt = MainDepot::keyForCardOpen().interpolate(turn);
    card.runMovement(sequence(wait(dealtAt),
                              playerBase_->actionForPullCardWithSlotIndex(card, number),
                              wait(openedAt - dealtAt), card.actionForFlipToFront()));
}

void MovingInsectsScene::handleCardChosen(int number) {
    answerLog_.record(workID_, number, work().Answer);
    lockTouchEventForAllCards();
    Card& card = *cards_[number];
    card.setToFront();  // it may have been caught in the middle of its flip
    if (number == work().Answer) {
        handleRightCard(card);
    } else {
        handleWrongCard(card, number);
    }
}

void MovingInsectsScene::handleRightCard(Card& card) {
    card.runMovement(sequence(board_->actionForPullCardToAnswerSlot(card), wait(kSuspense),
                              playHitEffect, wait(kPraiseTime), [this] { handleCorrectAnswer(); }));
}

void MovingInsectsScene::handleWrongCard(Card& card, int number) {
    card.runMovement(sequence(board_->actionForPullCardToAnswerSlot(card), playMissEffect,
                              playerBase_->actionForPullCardWithSlotIndex(card, number),
                              playerBase_->actionForShakeCardWithSlotIndex(card, number),
                              [this] { releaseTouchEventForAllCards(); }));
    countField_->shakeGroups();
}

void MovingInsectsScene::handleCardCancelled(int number) {
    Card& card = *cards_[number];
    card.setToFront();
    playerBase_->pullCardWithSlotIndex(card, number);
    releaseTouchEventForAllCards();
}

void MovingInsectsScene::handleCorrectAnswer() {
    if (isLastWork()) {
        completeGameAfter(0, play_.onSuccess);
        after(kLastDotDelay, [this] { frame_.progress->setCurrent(workID_, /*done=*/true); });
        return;
    }
    ++workID_;
    beginTheWork();
}

void MovingInsectsScene::lockTouchEventOnlyForTheCard(const Card* held) const {
    for (Card* card : cards_) {
        if (card != held) card->TouchEnabled.update(false);
    }
}

void MovingInsectsScene::releaseTouchEventForAllCards() const {
    for (Card* card : cards_) {
        card->TouchEnabled.update(true);
        card->chosenByDrag = false;
    }
}

}  // namespace zavedorovu::movinginsects

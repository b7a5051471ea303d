/*
 * Runs a sheet work by work. Setting TheWork rebuilds the board, cards and field; beginTheWork
 * then puts the insects, the spoken sum and the dealing of the cards on one timeline that starts
 * at that moment. A chosen card locks all the cards: a wrong one returns to its slot and unlocks
 * them, a right one leads to the next work or to success. TheCards is indexed by card number, and
 * the handlers rely on that.
 */
#include "games/counting/movinginsects/MovingInsectsScene.h"

#include "base/Notify.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"

namespace zavedorovu::movinginsects {
namespace {

constexpr char kBackground[] = "/Background/moving_image_bg.png";

// From the bottom up: the cards, the board, and the insects in what is left.
constexpr float kMiddle = kGameSize.width / 2;
constexpr float kCardsBottom = 36;
constexpr float kBoardAboveCards = 50;
// The field stands behind the board and the cards, so that insects on their way in pass behind
// them, and it reaches no higher than the band of the back arrow and the dots.
constexpr int kFieldZ = -1;
// Serves as the least distance to the right; a wider window pushes the deck further out.
constexpr Vec2 kDeckPosition{kGameSize.width * 1.1f, 77};

constexpr Seconds kSuspense = 0.9f;
constexpr Seconds kPraiseTime = 1;
constexpr Seconds kLastDotDelay = 0.1f;
constexpr int kHitSoundCount = 5;

// The timer belongs to the node that it works on, and so ends with the work.
void schedule(Node& owner, KeyFrame key, std::string_view step, std::function<void()> function) {
    // The delay counts from this call, so the steps of a work keep time with each other only if
    // they are all scheduled at its beginning.
    owner.after(key.beginTime(), std::move(function),
                fmt::format("MovingInsectsScene::onEnter::{}", step));
}

void playHitEffect() {
    FireworksEffect::fire();
    sounds().playEffectSound(
        fmt::format("Common/Sounds/Effect/card_hit_{}.m4a", randomInt(1, kHitSoundCount)));
}

void playMissEffect() {
    MainDepot().soundForCardMiss().play();
    FireworksEffect::miss();
}

// 36 above the game's lower edge, or as much higher as keeps the cards clear of the margin along
// the window's lower side, which a 4:3 window, where the game is drawn smaller, brings above it.
float cardsBottom(const Node& game) {
    constexpr float kSlack = 1;  // so that the cards' edge does not lie on the margin's
    return std::max(kCardsBottom, reachableArea(game).minY() + kSlack);
}

// Both the board and the field above it are placed from this height, so they move up together with
// the cards.
float boardBottom(const Node& game) {
    return cardsBottom(game) + Card::defaultSize().height + kBoardAboveCards;
}

}  // namespace

Ref<MovingInsectsScene> MovingInsectsScene::createScene(int levelID) {
    const auto scene = create<MovingInsectsScene>();
    scene->LevelID = levelID;
    return scene;
}

// The game node must exist before the board is added to it. Until the entrance is over the scene
// shows this board alone, with its sum hidden.
void MovingInsectsScene::init() {
    const GameFrame frame = addGameFrame(*this, {.background = MainDepot().asset(kBackground),
                                                 .gameAnchor = Anchor::MiddleBottom,
                                                 .dotsAnchor = Anchor::MiddleTop,
                                                 .onBackClick = [this] { notify(OnFail); }});
    TheGameNode = frame.gameNode;
    TheProgressIndicator = frame.progress;
    addBoard();
    clearInternals();
}

void MovingInsectsScene::clearInternals() {
    TheWork.callback = [this](const MainWork&) { refreshChildNodes(); };
}

// The timeline of the first work starts here and not at creation, so TheSheet must hold its works
// by now.
void MovingInsectsScene::onEntranceFinished() {
    prepareFirstWork();
    beginTheWork();
}

void MovingInsectsScene::addBoard() {
    TheGameBoard = TheGameNode->add(
        create<GameBoard>(),
        {.at = {kMiddle, boardBottom(*TheGameNode)}, .anchor = Anchor::MiddleBottom});
}

void MovingInsectsScene::refreshChildNodes() {
    TheProgressIndicator->setMax(TheSheet.value.size());
    TheProgressIndicator->setCurrent(WorkID);

    // Nothing may point into the old layout: a picture missing below stops the building halfway.
    Node& game = *TheGameNode;
    // This also ends the timers of the previous work, since they belong to the board and the field
    // removed here.
    game.removeAllChildren();
    TheCards.clear();
    TheDeckBase = nullptr;
    ThePlayerBase = nullptr;
    TheCountField = nullptr;
    addBoard();
    // Beyond the window's right edge whatever its shape: at 16:9 the first place showed the cards'
    // backs cut by the edge.
    const float offScreen = visibleArea(game).maxX() + Card::defaultSize().width;
    TheDeckBase = game.add(create<DeckBase>(),
                           {.at = {std::max(kDeckPosition.x, offScreen), kDeckPosition.y}});
    ThePlayerBase = game.add(create<PlayerBase>(), {.at = {0, cardsBottom(game)}});
    // The slots are counted out before any card is dealt to one.
    ThePlayerBase->SlotCount.update(kCardCount);
    // The field fills what is left between the board's upper edge and the top of the free area.
    const float fieldBottom = boardBottom(game) + GameBoard::defaultSize().height;
    const float fieldTop = std::min(kGameSize.height, freeArea(game).maxY());
    TheCountField = game.add(
        create<CountField>(),
        {.at = {0, fieldBottom}, .size = {kGameSize.width, fieldTop - fieldBottom}, .z = kFieldZ});

    for (int number = 0; number < kCardCount; ++number) {
        TheCards.push_back(addCard(number));
        TheDeckBase->catchCard(*TheCards.back());
    }
}

Card* MovingInsectsScene::addCard(int number) {
    // The card gets its parent first, because catchCard can find no position for a card without
    // one.
    Card* card = TheGameNode->add(create<Card>(), {.anchor = Anchor::Middle});
    card->Text.update(itos(number));
    card->setToBack();
    card->moveInTurnWith(CardTurn);
    card->OnTouchCancelled = [this, number](Card&) { handleCardCancelled(number); };
    card->OnChosen = [this, number](Card&) { handleCardChosen(number); };
    return card;
}

// WorkID is set before TheWork, because the update redraws the progress dots from it.
void MovingInsectsScene::prepareFirstWork() {
    WorkID = TheSheet.value.beginWorkID();
    TheWork.update(TheSheet.value.workByID(WorkID));
}

bool MovingInsectsScene::prepareNextWork() {
    // After the last work WorkID stays one past it, and TheWork is not touched, so the final
    // layout remains. With works 1 to 3, WorkID ends at 4.
    if (++WorkID >= TheSheet.value.endWorkID()) return false;
    TheWork.update(TheSheet.value.workByID(WorkID));
    return true;
}

// Call this only after TheWork was updated: the timers and movements are put on the nodes which
// that update has just built.
void MovingInsectsScene::beginTheWork() {
    scheduleInsects();
    scheduleSum();
    for (int number = 0; number < kCardCount; ++number) dealCard(number);
}

void MovingInsectsScene::scheduleInsects() {
    CountField* field = TheCountField;
    const auto during = [field](KeyFrame key, const char* step, std::function<void(Seconds)> walk) {
        // The walk lasts as long as its stretch of the timeline. Group A's runs from 0.336 to
        // 1.12, so its insects get 0.784 seconds.
        schedule(*field, key, step, [=] { walk(key.interval()); });
    };
    const int lhs = work().LHS;
    const int rhs = work().RHS;
    const KeyFrame first = MainDepot::keyForGroupA();
    const KeyFrame second = MainDepot::keyForGroupB();
    if (work().Op == "+") {
        during(first, "appendGroupA", [=](Seconds time) { field->appendGroupA(lhs, rhs, time); });
        during(second, "appendGroupB", [=](Seconds time) { field->appendGroupB(lhs, rhs, time); });
    } else if (work().Op == "-") {
        // For 7 - 3, groups of 4 and 3 walk in together and the 3 walk out again, which leaves the
        // answer standing. For a plus work the groups come one after the other, and both calls get
        // both counts so that the places agree.
        const int rest = lhs - rhs;
        during(first, "appendGroups", [=](Seconds time) { field->appendGroups(rest, rhs, time); });
        during(second, "removeGroupB", [=](Seconds time) { field->removeGroupB(time); });
    }
}

void MovingInsectsScene::scheduleSum() {
    GameBoard* board = TheGameBoard;
    // All three updates come before the sum is shown, since each one rebuilds the board's labels
    // and hides them.
    board->LeftExpr.update(itos(work().LHS));
    board->Operator.update(work().Op);
    board->RightExpr.update(itos(work().RHS));

    // The step goes through the board and not through a label, so it finds whichever label the
    // board holds when the timer fires.
    const auto at = [board](KeyFrame key, const char* step, auto show, const SoundEffect& sound) {
        schedule(*board, key, step, [=] {
            std::invoke(show, board);
            sound.play();
        });
    };
    const MainDepot depot;
    at(depot.keyForLeftExpr(), "showLeftExpr", &GameBoard::showLeftExpr,
       depot.soundForCardinalNumber(work().LHS));
    at(depot.keyForOperator(), "showOperator", &GameBoard::showOperator,
       depot.soundForOperator(work().Op));
    at(depot.keyForRightExpr(), "showRightExpr", &GameBoard::showRightExpr,
       depot.soundForCardinalNumber(work().RHS));
    at(depot.keyForEquals(), "showEquals", &GameBoard::showEquals, depot.soundForOperator("="));
    at(depot.keyForQuestionMark(), "showQuestionMark", &GameBoard::showQuestionMark,
       depot.soundForCardBirth());
}

void MovingInsectsScene::dealCard(int number) {
    Card& card = *TheCards[number];
    // Dividing by 11 and not by 10 lets even the last card set off before the stretch ends: card 0
    // is dealt at 3.696 seconds and card 9, at 9/11 of the stretch, at about 4.34.
    const float turn = float(number) / (kCardCount + 1);
    const Seconds dealtAt = MainDepot::keyForCardAppear().interpolate(turn);
    const Seconds openedAt = MainDepot::keyForCardOpen().interpolate(turn);
    card.runMovement(sequence(wait(dealtAt),
                              ThePlayerBase->actionForPullCardWithSlotIndex(card, number),
                              wait(openedAt - dealtAt), card.actionForFlipToFront()));
}

void MovingInsectsScene::handleCardChosen(int number) {
    const AnswerLog answerLog{.game = "MovingInsects", .level = LevelID, .sheet = SheetID};
    // Every choice is recorded, wrong ones too, and before the work can change, so WorkID and the
    // answer still belong to the question that was asked.
    answerLog.record(TheSheet.value.tableNumberOf(WorkID), number, work().Answer);
    // Locked before the card moves, so that no second card can be chosen while this one is on its
    // way.
    lockTouchEventForAllCards();
    Card& card = *TheCards[number];
    card.setToFront();  // it may have been caught in the middle of its flip
    if (number == work().Answer) {
        handleRightCard(card);
    } else {
        handleWrongCard(card, number);
    }
}

// The hit comes 1.2 seconds after the choice, 0.3 for the pull and 0.9 of suspense, and the next
// work a second later. The step that moves on must stay last, since the new layout removes this
// very card. Nothing unlocks the cards here, because the next work brings new ones.
void MovingInsectsScene::handleRightCard(Card& card) {
    card.runMovement(sequence(TheGameBoard->actionForPullCardToAnswerSlot(card), wait(kSuspense),
                              playHitEffect, wait(kPraiseTime), [this] { handleCorrectAnswer(); }));
}

void MovingInsectsScene::handleWrongCard(Card& card, int number) {
    // The cards are unlocked in the last step, when the card is back in its slot and has been
    // shaken.
    card.runMovement(sequence(TheGameBoard->actionForPullCardToAnswerSlot(card), playMissEffect,
                              ThePlayerBase->actionForPullCardWithSlotIndex(card, number),
                              ThePlayerBase->actionForShakeCardWithSlotIndex(card, number),
                              [this] { releaseTouchEventForAllCards(); }));
    // This stands outside the sequence, so the insects start walking on the spot when the card
    // sets off and not when it is found wrong.
    TheCountField->shakeGroups();
}

// A card let go without being chosen turns face up and goes back to its own slot. Nothing is
// logged, and the cards can be touched again at once.
void MovingInsectsScene::handleCardCancelled(int number) {
    Card& card = *TheCards[number];
    card.setToFront();
    ThePlayerBase->pullCardWithSlotIndex(card, number);
    releaseTouchEventForAllCards();
}

void MovingInsectsScene::handleCorrectAnswer() {
    // The next work has to be in place before it begins, and when there is none the game is over.
    if (!prepareNextWork()) return handleSuccess();
    beginTheWork();
}

void MovingInsectsScene::handleSuccess() {
    completeGameAfter(0, OnSuccess);
    // WorkID is already one past the last work here, because prepareNextWork raised it before it
    // found the end.
    after(kLastDotDelay, [this] { TheProgressIndicator->setCurrent(WorkID, /*done=*/true); });
}

void MovingInsectsScene::lockTouchEventForAllCards() const {
    for (Card* card : TheCards) card->TouchEnabled.update(false);
}

// Undoes the lock and also clears chosenByDrag on every card, so that no mark of the last try is
// left for the next one.
void MovingInsectsScene::releaseTouchEventForAllCards() const {
    for (Card* card : TheCards) {
        card->TouchEnabled.update(true);
        card->chosenByDrag = false;
    }
}

}  // namespace zavedorovu::movinginsects

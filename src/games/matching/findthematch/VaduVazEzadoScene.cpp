/*
 * Plays one worksheet, a problem at a time. Control runs in a ring: prepareFirstWork or
 * prepareNextWork updates TheProblem, whose callback rebuilds the nodes in refreshChildNodes;
 * dealChoice ties each card to the touch locks and to judge; a right answer leads through
 * handleCorrectAnswer to the next work, or to handleSuccess after the last. A wrong answer sends
 * the card back and unlocks the row. WorkID must be set before TheProblem is updated, since the
 * rebuild reads it for the progress dots.
 */
#include "games/matching/findthematch/VaduVazEzadoScene.h"

#include "core/StrictLogManager.h"
#include "engine/Actions.h"
#include "games/matching/findthematch/MainDepot.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/GameFrame.h"
#include "toolkit/NodeScopeGuard.h"

namespace zavedorovu::findthematch {
namespace {

constexpr char kGround[] = "MainScene/bg_ground.jpg";

}  // namespace

Ref<VaduVazEzadoScene> VaduVazEzadoScene::createScene() {
    return create<VaduVazEzadoScene>();
}

void VaduVazEzadoScene::init() {
    clearInternals();
    refreshChildNodes();
}

void VaduVazEzadoScene::clearInternals() {
    MainDepot().preloadSoundEffects();
    // From here on, updating TheProblem is what puts a new work on the screen.
    TheProblem.callback = [this](const Problem&) { refreshChildNodes(); };
}

// Each work is built afresh: background, dots, back button, board, deck, row and cards.
void VaduVazEzadoScene::refreshChildNodes() {
    removeAllChildren();
    // These are bare pointers to cards under the nodes just removed, and the touch locks walk
    // through them.
    TheCards.clear();
    const MainDepot depot;
    const Size game = depot.gameSize();
    addBackground();
    const GameFrame frame =
        addGameFrame(*this, {.gameAnchor = Anchor::MiddleBottom, .onBackClick = [this] {
                                 const NodeScopeGuard guard(this);
                                 handleFail();
                             }});
    TheGameNode = frame.gameNode;
    TheProgressIndicator = frame.progress;
    TheProgressIndicator->setMax(TheWorksheet.value.size());
    TheProgressIndicator->setCurrent(dotOfWork());

    TheGameBoard = TheGameNode->add(
        create<GameBoard>(),
        {.at = {game.width / 2, game.height - kBoardBelowTop}, .anchor = Anchor::MiddleTop});
    // Its left edge lies on the right edge of the game area, so cards wait just outside it and
    // slide in.
    TheDeckBase = TheGameNode->add(
        create<DeckBase>(), {.at = {game.width, kRowAboveBottom}, .anchor = Anchor::BottomLeft});
    ThePlayerBase = TheGameNode->add(create<PlayerBase>(), {.at = {game.width / 2, kRowAboveBottom},
                                                            .anchor = Anchor::MiddleBottom});
    const Problem& problem = TheProblem.value;
    // Must come before the cards are dealt: with 0 slots the row gives them no place to go.
    ThePlayerBase->setSlotCount(problem.ChoiceCount);
    addProblemCard(problem);
    for (std::size_t i = 0; i < problem.ChoiceCount; ++i) dealChoice(problem, i);
}

void VaduVazEzadoScene::addBackground() {
    const MainDepot depot;
    const Size window = depot.windowSize();
    Node* background = add(create<Node>(), {.size = window});
    // The scale needs the picture's size, so a missing picture is left out here.
    if (Ref<Sprite> ground = Sprite::create(kGround)) {
        background->add(ground, {.at = window.middle(),
                                 .anchor = Anchor::Middle,
                                 .scale = depot.scaleToCoverWindow(ground->contentSize())});
    }
    background->addIfAny(Sprite::create(depot.assetPrefix() + "/Background/flowers_left.png"),
                         {.at = {0, window.height}, .anchor = Anchor::TopLeft});
    background->addIfAny(Sprite::create(depot.assetPrefix() + "/Background/flowers_right.png"),
                         {.at = {window.width, window.height}, .anchor = Anchor::TopRight});
}

void VaduVazEzadoScene::addProblemCard(const Problem& problem) {
    auto card = create<Card>();
    card->setToFront();
    card->setTouchEventEnabled(false);
    card->setTitleName(problem.assetForProblemCard());
    // Hidden until it is in its slot, or it could show in the middle of the game area. It has to
    // be added first, because the board ignores a card without a parent.
    card->setVisible(false);
    Card* added =
        TheGameNode->add(card, {.at = TheGameNode->contentSize().middle(), .name = "problem"});
    TheGameBoard->catchCardToProblemSlot(added);
    added->setVisible(true);
}

// Out of the deck 0.2 s after the one before, into its slot, and face up once all four could be.
void VaduVazEzadoScene::dealChoice(const Problem& problem, std::size_t index) {
    const MainDepot depot;
    const std::size_t answer = problem.AnswerIndex;
    auto made = create<Card>();
    made->setToFront();
    made->setTitleName(problem.assetForChoiceCard(index));
    // While one card is held the others take no touch, so two cannot be picked at once. The end or
    // the cancelling of the touch frees the whole row.
    made->OnTouchDidBegin = [this](Card& card) { lockTouchEventOnlyForTheCard(card); };
    made->OnTouchDidEnd = [this](Card&) { releaseTouchEventForAllCards(); };
    made->OnTouchDidCancel = [this](Card&) { releaseTouchEventForAllCards(); };
    // The index and the answer are captured by value, as both are locals of this call.
    made->OnCardChosen = [this, index, answer](Card& card) { judge(card, index, answer); };
    made->setVisible(false);
    Card* card = TheGameNode->add(made, {.at = TheGameNode->contentSize().middle()});
    TheCards.push_back(card);
    // The picture is set while the front is up; the card is turned over before it becomes visible.
    card->setToBack();
    TheDeckBase->catchCard(card);
    card->setVisible(true);
    card->stopAllActions();
    // The wait before turning is that of a full row even for two or three cards. In a row of four,
    // card 0 lands at 0.12 s and starts to turn at 0.72 s, just as card 3 lands; card 3 turns at
    // 1.32 s.
    const std::size_t rowLength = std::max(problem.ChoiceCount, kFullRow);
    card->run(card->movementGuard(sequence(
        wait(kDealStep * float(index)), ThePlayerBase->actionForPullCardWithSlotIndex(card, index),
        [depot] { depot.soundForCardBirth().play(); }, wait(kDealStep * float(rowLength - 1)),
        card->actionForFlipToFront(), [depot] { depot.soundForCardDeath().play(); })));
}

void VaduVazEzadoScene::judge(Card& card, std::size_t index, std::size_t answer) {
    if (!TheGameBoard || !ThePlayerBase) return;
    const MainDepot depot;
    // Stays locked while the card flies. A wrong answer unlocks the row at the end of its
    // sequence; a right one does not, as the next work deals new cards.
    lockTouchEventForAllCards();
    card.stopAllActions();
    Card* picked = &card;
    if (index == answer) {
        card.run(card.movementGuard(sequence(
            TheGameBoard->actionForPullCardToAnswerSlot(picked), wait(kHitPause),
            [this, depot] {
                FireworksEffect::fire();
                depot.soundForCardHit(-1).play();
                if (TheProgressIndicator) TheProgressIndicator->setCurrent(dotOfWork(), true);
            },
            wait(kNextWorkPause),
            [this] {
                // The next work removes all children, among them the card whose action is running
                // this step.
                const NodeScopeGuard guard(this);
                handleCorrectAnswer();
            })));
    } else {
        // The card goes to the answer slot even when wrong, and the miss is shown there. The way
        // back and the shake aim at the slot it was dealt to.
        card.run(card.movementGuard(sequence(
            TheGameBoard->actionForPullCardToAnswerSlot(picked),
            [depot] {
                depot.soundForCardMiss().play();
                FireworksEffect::miss();
            },
            ThePlayerBase->actionForPullCardWithSlotIndex(picked, index),
            ThePlayerBase->actionForShakeCardWithSlotIndex(picked, index), wait(kReleasePause),
            [this] { releaseTouchEventForAllCards(); })));
    }
    // Logged for right and wrong picks alike, at the moment of choosing and not after the flight.
    // Level 3, sheet 2, work 1 gives /VaduVazEzado/level-3-2/work-1; index and answer count from
    // 0.
    const std::string workPath =
        fmt::format("/{}/level-{}-{}/work-{}", depot.gameName(), LevelID, SheetID, WorkID);
    StrictLogManager::shared().game_Peek_Answer(depot.gameName(), workPath, std::to_string(index),
                                                std::to_string(answer));
}

int VaduVazEzadoScene::dotOfWork() const {
    // Counts from 1 at the sheet's first problem: if that has ID 1, work 3 is dot 3.
    return int(WorkID) - TheWorksheet.value.beginProblemID() + 1;
}

void VaduVazEzadoScene::prepareFirstWork() {
    WorkID = std::size_t(TheWorksheet.value.beginProblemID());
    TheProblem.update(TheWorksheet.value.problemByID(int(WorkID)));
}

bool VaduVazEzadoScene::prepareNextWork() {
    ++WorkID;
    // The end ID is one past the last problem. After the last work WorkID stays there and
    // TheProblem is left alone, so the final cards remain on the screen.
    if (WorkID >= std::size_t(TheWorksheet.value.endProblemID())) return false;
    TheProblem.update(TheWorksheet.value.problemByID(int(WorkID)));
    return true;
}

void VaduVazEzadoScene::handleCorrectAnswer() {
    if (!prepareNextWork()) handleSuccess();
}

void VaduVazEzadoScene::handleSuccess() {
    completeGameAfter(0, [this] {
        const NodeScopeGuard guard(this);
        if (OnSuccess) OnSuccess();
    });
}

void VaduVazEzadoScene::handleFail() {
    // Without a handler the back button does nothing.
    if (!OnFail) return;
    const NodeScopeGuard guard(this);
    OnFail();
}

void VaduVazEzadoScene::lockTouchEventForAllCards() {
    for (Card* card : TheCards) card->setTouchEventEnabled(false);
}

void VaduVazEzadoScene::releaseTouchEventForAllCards() {
    for (Card* card : TheCards) card->setTouchEventEnabled(true);
}

void VaduVazEzadoScene::lockTouchEventOnlyForTheCard(const Card& held) {
    for (Card* card : TheCards) {
        // The held card keeps its own setting, so its touch can go on.
        if (card != &held) card->setTouchEventEnabled(false);
    }
}

}  // namespace zavedorovu::findthematch

std::vector<int> VaduVazEzado::getCandidateLevelIDs() {
    return zavedorovu::findthematch::LevelData::defaultData().levelIDs();
}

// A level that the table lacks shows the error screen.
Ref<Scene> VaduVazEzado::createScene() const {
    using namespace zavedorovu::findthematch;
    int sheet = 0;
    // Taken as a copy: the reference points into a LevelData that is gone at the end of this
    // statement.
    const Worksheet worksheet = LevelData::defaultData().randomSheetFor(LevelID, &sheet);
    const Ref<VaduVazEzadoScene> scene = VaduVazEzadoScene::createScene();
    // Only stored here; the first problem is taken from it in prepareFirstWork, once the entrance
    // is over.
    scene->TheWorksheet.update(worksheet);
    scene->LevelID = LevelID;
    scene->SheetID = sheet;
    scene->OnSuccess = OnSuccess;
    scene->OnFail = OnFail;
    return scene;
}

#include "games/tracing/lettertracingcard/LetterTracingCardScene.h"

#include <algorithm>

#include "base/ContentError.h"
#include "games/tracing/lettertracingcard/Card.h"
#include "games/tracing/lettertracingcard/MainDepot.h"
#include "toolkit/GameFrame.h"
#include "tracing/TraceAnswers.h"

namespace zavedorovu::lettertracingcard {
namespace {

constexpr int kOnlyWork = 0;  // all the cards of a play count as one work
constexpr Seconds kPopupDelay = 1.0f;

}  // namespace

void LetterTracingCardScene::onStart() {
    initData();
    initUI();
    initProblem();
}

void LetterTracingCardScene::initData() {
    problems = LevelData::defaultData().problemsFor(currentLevel);
    if (problems.empty()) throw ContentError("no cards for level {}", currentLevel);
    answerLog = {.game = "LetterTracingCard", .level = currentLevel};
}

void LetterTracingCardScene::initUI() {
    removeAllChildren();
    const GameFrame frame = addGameFrame(*this, {.background = MainDepot().backgroundPicture(),
                                                 .hasDots = false,
                                                 .onBackClick = [this] { handleFail(); }});
    gameNode = frame.gameNode;
}

void LetterTracingCardScene::initProblem() {
    cards.clear();
    gameNode->removeAllChildren();
    Node* row = gameNode->add(create<Node>(), {.at = gameNode->middle(), .anchor = Anchor::Middle});
    for (const Problem& problem : problems) cards.push_back(row->add(createCard(problem)));

    const Size slot = cards.front()->contentSize();
    row->setContentSize({slot.width * cards.size(), slot.height});
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->apply({.at = slot.middle() + Vec2(slot.width * i, 0), .anchor = Anchor::Middle});
    }
}

Ref<Card> LetterTracingCardScene::createCard(const Problem& problem) {
    const Ref<Card> card = create<Card>();
    card->drawCardWithProblem(problem);
    card->traceField->OnTouchBegan = [this, traced = card.get()](auto*) { lockAllBut(traced); };
    card->onTraceTouchEnded = [this] { recordWorkMiddle(answerLog, kOnlyWork); };
    card->onFlipFinished = [this] { handleFlipFinished(); };
    return card;
}

void LetterTracingCardScene::lockAllBut(const Card* traced) {
    for (Card* card : cards) {
        if (card != traced) card->traceField->Enabled.update(false);
    }
}

void LetterTracingCardScene::handleFlipFinished() {
    recordWorkEnd(answerLog, kOnlyWork);
    for (Card* card : cards) card->traceField->Enabled.update(true);
    if (std::ranges::all_of(cards, &Card::flipped)) handleSuccess();
}

void LetterTracingCardScene::handleSuccess() {
    completeGameAfter(kPopupDelay, onSuccess);
}

void LetterTracingCardScene::handleFail() {
    if (onFail) onFail();
}

}  // namespace zavedorovu::lettertracingcard

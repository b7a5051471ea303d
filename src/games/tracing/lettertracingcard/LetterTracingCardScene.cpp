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
// Between two cards, each of which takes its own finger: laid edge to edge, they read as one
// strip. The pack draws the cards narrow enough for a row of three and their gaps.
constexpr float kCardGap = 30;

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

    const Size card = cards.front()->contentSize();
    const Size slot{card.width + kCardGap, card.height};
    leaveOutWhatOverflows(card.width);
    // The row holds the cards and the gaps between them, not one after the last.
    row->setContentSize({slot.width * cards.size() - kCardGap, slot.height});
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->apply({.at = card.middle() + Vec2(slot.width * i, 0), .anchor = Anchor::Middle});
    }
}

// A card beyond the edge of the screen could never be turned.
void LetterTracingCardScene::leaveOutWhatOverflows(float slotWidth) {
    const float step = slotWidth + kCardGap;
    const auto fits = [&](std::size_t count) {
        const float left = (gameNode->width() - (step * float(count) - kCardGap)) / 2;
        for (std::size_t i = 0; i < count; ++i) {
            const float middle = left + slotWidth / 2 + step * float(i);
            const float half = cards[i]->width() / 2;
            if (middle - half < 0 || middle + half > gameNode->width()) return false;
        }
        return true;
    };
    std::size_t count = cards.size();
    while (count > 1 && !fits(count)) --count;
    for (std::size_t i = count; i < cards.size(); ++i) {
        reportSkippedRow(kTablePath, problems[i].line, "the card does not fit in the row");
        cards[i]->removeFromParent();
    }
    cards.resize(count);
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

/*
 * Places cards over the deck, the board's two slots and the choice row. A holder and a card need
 * not share a parent, so each target goes through inCardParent into the space of the card's own
 * parent. Cards are set down at once, or moved by an action that the caller runs or builds into a
 * longer sequence.
 */
#include "games/matching/findthematch/Holders.h"

#include "engine/Actions.h"
#include "games/matching/findthematch/MainDepot.h"

namespace zavedorovu::findthematch {
namespace {

// Stands in where a card has nowhere to go, so that a caller's sequence still gets an action to
// run.
Action nothing() {
    return [] {};
}

}  // namespace

// The card must have a parent, which is dereferenced here; the callers test for it first.
Vec2 inCardParent(const Node& from, Vec2 point, const Card& card) {
    return card.parent()->toLocal(from.toWorld(point));
}

void DeckBase::catchCard(Card* card) const {
    if (card && card->parent())
        card->setPosition(inCardParent(*this, contentSize().middle(), *card));
}

void GameBoard::init() {
    setContentSize(kSize);
    removeAllChildren();
    addIfAny(Sprite::create(fmt::format("{}/GameBoard/game_board.png", MainDepot().assetPrefix())),
             {.at = kSize.middle(), .anchor = Anchor::Middle});
}

void GameBoard::catchCardToProblemSlot(Card* card) const {
    if (!card || !card->parent()) return;
    // A move still running would carry the card off the slot again.
    card->stopAllActions();
    card->setPosition(inCardParent(*this, kProblemSlot, *card));
}

Action GameBoard::actionForPullCardToAnswerSlot(Card* card) const {
    if (!card || !card->parent()) return nothing();
    return moveTo(kPullTime, inCardParent(*this, kAnswerSlot, *card));
}

void GameBoard::pullCardToAnswerSlot(Card* card) const {
    if (!card || !card->parent()) return;
    card->stopAllActions();
    card->run(card->movementGuard(actionForPullCardToAnswerSlot(card)));
}

void PlayerBase::init() {
    setContentSize({MainDepot().gameSize().width, Card::defaultSize().height});
}

// Slots lie a card and a gap apart, the row centred.
bool PlayerBase::pointInCardParent(Vec2& point, const Card* card, std::size_t slotIndex) const {
    // The count is unsigned, so with 0 slots the slotCount_ - 1 below would wrap round.
    if (!card || !card->parent() || slotCount_ == 0) return false;
    const Size size = contentSize();
    const float step = Card::defaultSize().width + kSlotGap;
    // Four slots give offsets of -1.5, -0.5, 0.5 and 1.5 steps from the middle; three give -1, 0
    // and 1.
    const float offset = float(slotIndex) - float(slotCount_ - 1) / 2;
    point = inCardParent(*this, {size.width / 2 + step * offset, size.height / 2}, *card);
    return true;
}

Action PlayerBase::actionForPullCardWithSlotIndex(Card* card, std::size_t slotIndex) const {
    Vec2 point;
    if (!pointInCardParent(point, card, slotIndex)) return nothing();
    return moveTo(kPullTime, point);
}

void PlayerBase::pullCardWithSlotIndex(Card* card, std::size_t slotIndex) const {
    // Tested before the stop, so that a card with nowhere to go keeps its running actions.
    if (!card || !card->parent() || slotCount_ == 0) return;
    card->stopAllActions();
    card->run(card->movementGuard(actionForPullCardWithSlotIndex(card, slotIndex)));
}

Action PlayerBase::actionForShakeCardWithSlotIndex(Card* card, std::size_t slotIndex) const {
    Vec2 point;
    if (!pointInCardParent(point, card, slotIndex)) return nothing();
    return card->actionForShake(point);
}

}  // namespace zavedorovu::findthematch

/*
 * Judges each dropped card and keeps the pairs of cards and slots. A drop runs from the card's
 * handler to `onDropped`, which settles the card, reports all slots and then looks whether the
 * board is solved. A pair is recorded on both sides through `partner`, so both ends must change
 * together.
 */
#include "toolkit/quiz/SlotBoard.h"

#include <algorithm>

#include "toolkit/DeviceSpec.h"

namespace quiz {
namespace {

void unpair(Block& card) {
    if (!card.partner) return;
    card.partner->partner = nullptr;
    card.partner->setFilled(false);
    card.partner = nullptr;
}

}  // namespace

SlotBoard::SlotBoard(Assets assets) : assets_(std::move(assets)) {
    setContentSize(kGameSize);
}

// Also true of a board without slots.
bool SlotBoard::isSolved() const {
    return std::ranges::all_of(slots_, [](const Block* slot) { return slot->partner; });
}

void SlotBoard::addCard(const Ref<Block>& card, const Placement& placement) {
    cards_.push_back(add(card, placement));
    // Captures a plain pointer: a card whose own handler held a `Ref` to it would keep itself
    // alive.
    card->onDropped = [this, card = card.get()] { onDropped(*card); };
}

void SlotBoard::onDropped(Block& card) {
    if (isOver_) {
        card.returnToOrigin();
        if (logsLateDrops) writePlayLog();
        return;
    }
    settle(card);
    writePlayLog();
    // Set before `onSolve` runs, so a drop that comes during that call already counts as late.
    isOver_ = isSolved();
    if (isOver_ && onSolve) onSolve();
}

void SlotBoard::settle(Block& card) {
    Block* slot = nearestSlot(card);
    if (slot && !slot->partner && slot->getSolutionValue() == card.getValue()) {
        // The card may come from another slot, which has to be emptied before the new pair is
        // made.
        unpair(card);
        card.partner = slot;
        slot->partner = &card;
        slot->setFilled(true);
        // The slot's position is in its parent's space, so it goes through the world into the
        // board's.
        card.setPosition(toLocal(slot->parent()->toWorld(slot->position())));
        card.setSnapped(rule_.snapsFlat);
    } else if (rule_.tray.contains(card.boundingBox().middle())) {
        unpair(card);
        card.setSnapped(false);
        keepOnTheFelt(card);
    } else {
        // The pair and the snapped state stay as they were.
        card.returnToOrigin();
    }
}

// A card higher than the felt lies with its foot on it.
void SlotBoard::keepOnTheFelt(Block& card) const {
    const Rect box = card.boundingBox();
    // On a felt from 100 to 400, a card 120 high with its foot at 350 comes down to 280. The
    // infinite default bounds move nothing.
    const float bottom =
        std::max(rule_.restsOn.bottom, std::min(box.minY(), rule_.restsOn.top - box.size.height));
    card.setPosition(card.position() + Vec2{0, bottom - box.minY()});
}

Block* SlotBoard::nearestSlot(const Block& card) const {
    Block* nearest = nullptr;
    // Shrinks to the distance of each nearer slot, so that of two equally near the earlier wins.
    float reach = rule_.catchRadius;
    for (Block* slot : slots_) {
        if (slot->partner && rule_.passesOverFullSlots) continue;
        const float distance = slot->toWorld({}).distance(card.toWorld({}));
        if (distance < reach) {
            nearest = slot;
            reach = distance;
        }
    }
    return nearest;
}

void SlotBoard::writePlayLog() const {
    std::string given;
    std::string correct;
    for (const Block* slot : slots_) {
        given += slot->partner ? "{" + slot->partner->getValue() + "}, " : "None, ";
        correct += "{" + slot->getSolutionValue() + "}, ";
    }
    if (onAnswer) onAnswer("[" + given + "]", "[" + correct + "]");
}

}  // namespace quiz

/*
 * Solves a slot board by dragging one card at a time until the board reports itself solved. Each
 * round pairs a loose card with a free slot by comparing their values, looks for a point where no
 * other card lies on top, and drags from there. The card's partner then tells whether the slot
 * took it.
 */
#include <ranges>

#include "toolkit/CardGesture.h"

using quiz::Block;

namespace gesture {
namespace {

constexpr int kGripSteps = 12;

// In the order in which they are offered a touch.
std::vector<Block*> cardsFromTheTop(const Node& board) {
    std::vector<Block*> cards;
    for (const Ref<Node>& child : board.children() | std::views::reverse) {
        if (auto* card = dynamic_cast<Block*>(child.get())) cards.push_back(card);
    }
    return cards;
}

const Block* topCardAt(const Node& board, Vec2 point) {
    for (const Block* card : cardsFromTheTop(board)) {
        if (card->contains(point)) return card;
    }
    return nullptr;
}

// Drags the uppermost loose card that has a free slot which it fits, or does not fit.
bool dragOne(Rig& rig, const quiz::SlotBoard& board, bool fitting) {
    for (const Block* card : cardsFromTheTop(board)) {
        for (const Block* slot : board.slots()) {
            if (card->partner || slot->partner) continue;
            if ((slot->getSolutionValue() == card->getValue()) != fitting) continue;
            dragCard(rig, *card, *slot);
            // The drag can change `partner`, so it is read again. False means either that no such
            // pair was left or that the slot did not take the card.
            return card->partner == slot;
        }
    }
    return false;
}

}  // namespace

Vec2 gripOn(const Block& card) {
    // Tries points from 1/12 to 11/12 of the box, beginning at (1/12, 11/12), so none lies on its
    // edge.
    for (int row = kGripSteps - 1; row > 0; --row) {
        for (int column = 1; column < kGripSteps; ++column) {
            const Vec2 point = card.worldBox().at(Vec2{column, row} / kGripSteps);
            if (point.y > 0 && topCardAt(*card.parent(), point) == &card) return point;
        }
    }
    throw Stuck("the card '" + card.getValue() + "' is buried");
}

void dragCard(Rig& rig, const Block& card, const Block& slot, Vec2 offset) {
    const Vec2 grip = gripOn(card);
    rig.drag(grip, grip + slot.toWorld({}) - card.toWorld({}) + offset);
}

void fillSlots(Rig& rig, const quiz::SlotBoard& board, Manner manner) {
    if (manner == Manner::ErrFirst && dragOne(rig, board, /*fitting=*/false)) {
        throw Stuck("a slot took a wrong card");
    }
    // Throwing at the first failed drag keeps this from looping forever on an unsolved board.
    while (!board.isSolved()) {
        if (!dragOne(rig, board, /*fitting=*/true)) throw Stuck("a slot did not take its card");
    }
}

}  // namespace gesture

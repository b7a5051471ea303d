/*
 * Plays the equation maker by dragging cards into slots, for the rig's automatic play and for the
 * tests. A play waits until the cards lie still, finds the first open slot, picks a card for it
 * and drags it there, until no slot is open. It then waits for the problem index to rise and
 * begins again, returning once the index equals the problem count.
 */
#include "games/arithmetic/EquationMakerPlayer.h"

namespace equationmaker_player {

EquationMakerScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<EquationMakerScene>();
    rig.waitUntil(
        [&] {
            // Both are needed: the scene may take touches while a card is still on its way, and
            // dragTo grasps a card at its home.
            if (game.touchState() != EquationMakerScene::kAccepting) return false;
            for (const EquationMakerObject* card : game.panelCards()) {
                if (card->actionCount() > 0) return false;
            }
            return true;
        },
        "the cards on the panel");
    return game;
}

Vec2 worldOf(const EquationMakerScene& game, Vec2 onBoard) {
    return game.board()->toWorld(onBoard);
}

void dragTo(Rig& rig, const EquationMakerObject& card, const EquationMakerScene::sSlot& slot) {
    const auto& game = rig.waitFor<EquationMakerScene>();
    rig.drag(worldOf(game, card.getOriginPos()), worldOf(game, slot.centre()));
}

EquationMakerObject* cardFor(const EquationMakerScene& game, const EquationMakerScene::sSlot& slot,
                             bool fits) {
    for (EquationMakerObject* card : game.panelCards()) {
        // A card already in a slot stays in the list and must not be dragged again.
        if (card->isSlotIn()) continue;
        const bool matches = card->getType() == slot.value && card->getRowType() == slot.rowType;
        if (matches == fits) return card;
    }
    return nullptr;
}

namespace {

const EquationMakerScene::sSlot* openSlot(const EquationMakerScene& game) {
    for (const auto& slot : game.slots()) {
        // Slots whose line is hidden are no targets, even when unfilled.
        if (!slot.filled && !slot.lineHide) return &slot;
    }
    return nullptr;
}

void play(Rig& rig, Manner manner) {
    auto& game = rig.waitFor<EquationMakerScene>();
    while (true) {
        waitForCards(rig);
        const int problem = game.problemIndex();
        if (manner == Manner::ErrFirst) {
            const auto* slot = openSlot(game);
            // With no unfitting card on the panel, the mistake is left out.
            if (const EquationMakerObject* wrong = cardFor(game, *slot, /*fits=*/false)) {
                dragTo(rig, *wrong, *slot);
                waitForCards(rig);
            }
        }
        while (const auto* slot = openSlot(game)) {
            dragTo(rig, *cardFor(game, *slot), *slot);
            // The last card solves the equation, so the loop leaves without waiting for a panel
            // that is about to change.
            if (!openSlot(game)) break;
            waitForCards(rig);
        }
        rig.waitUntil([&] { return game.problemIndex() > problem; }, "the solved equation");
        if (game.problemIndex() == game.problemCount()) return;
        rig.waitUntil([&] { return openSlot(game) != nullptr; }, "the next problem");
    }
}

const Player player({.name = "EquationMaker",
                     .play = play,
                     .piecesToSee = {"Sprite countingPicture", "Sprite cardPicture", "Sprite fish",
                                     "Sprite balloon"}});

}  // namespace
}  // namespace equationmaker_player

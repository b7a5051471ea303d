/*
 * Plays the labeling game by drags alone, puzzle after puzzle up to the last. In each,
 * waitForCards holds play back until the cards can be taken, cardOf finds a card by the number of
 * its word, and carry drops it on the label of that number. A change in the puzzle's number tells
 * that the next one has come.
 */
#include "games/wordbuilding/LabelingPlayer.h"

namespace labeling_player {
namespace {

constexpr Seconds kReturnTime = 0.5f;
constexpr Seconds kUnblockTime = 0.15f;

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        LabelingScene& game = waitForCards(rig);
        const int puzzle = game.currentPuzzle();
        // Read before any card moves, since the last drop ends the puzzle.
        wasLast = game.isLastPuzzle();
        const int words = int(game.pieces().size());
        // With one word there is no wrong label to choose. Otherwise card 0 first goes to label 1,
        // and the wait gives it time to return.
        if (manner == Manner::ErrFirst && words > 1 && !cardOf(game, 0).isPlaced()) {
            carry(rig, cardOf(game, 0), game.slotOf(1));
            rig.wait(kReturnTime);
        }
        for (int word = 0; word < words; ++word) {
            if (cardOf(game, word).isPlaced()) continue;
            carry(rig, cardOf(game, word), game.slotOf(word));
            rig.wait(kUnblockTime);
        }
        if (!wasLast) {
            rig.waitUntil([&] { return game.currentPuzzle() != puzzle; }, "the next puzzle");
        }
    }
}

// The picture that the labels go on.
const Player player({.name = "Labeling",
                     .play = play,
                     .levels = numberedLevels("Labeling"),
                     .piecesToSee = {"Sprite picture"}});

}  // namespace

LabelingScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<LabelingScene>();
    const auto isReady = [&] {
        bool isAnyLeft = false;
        for (const LabelingPiece* card : game.pieces()) {
            if (card->isPlaced()) continue;
            isAnyLeft = true;
            const bool isHome = card->boundingBox().origin.distance(card->homePosition) < 0.5f;
            if (!card->touchEnabled || !isHome) return false;
        }
        // With every card placed this is false, so a solved puzzle keeps the caller waiting.
        return isAnyLeft;
    };
    rig.waitUntil(isReady, "the cards");
    return game;
}

LabelingPiece& cardOf(const LabelingScene& game, int word) {
    for (LabelingPiece* card : game.pieces()) {
        if (card->index == word) return *card;
    }
    throw Stuck(fmt::format("no card for word {}", word));
}

void carry(Rig& rig, const LabelingPiece& card, const SlotPiece& slot) {
    rig.drag(card.worldBox().middle(), slot.parent()->toWorld(slot.position()));
}

}  // namespace labeling_player

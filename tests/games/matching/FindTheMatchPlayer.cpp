/*
 * Plays find the match for the rig and gives its tests the same gestures. Each round waits for the
 * cards, picks by index, and waits for WorkID to change.
 */
#include "games/matching/FindTheMatchPlayer.h"

#include "rig/Search.h"

namespace findthematch_player {
namespace {

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        VaduVazEzadoScene& game = waitForChoices(rig);
        // Read before the pick, which moves the game on. After the last work WorkID is not waited
        // for.
        const std::size_t work = game.WorkID;
        wasLast = game.isLastWork();
        if (manner == Manner::ErrFirst) pick(rig, game, wrongChoice(game));
        // After a miss the cards must come back before they take another touch.
        waitForChoices(rig);
        pick(rig, game, rightChoice(game));
        if (!wasLast) rig.waitUntil([&] { return game.WorkID != work; }, "the next work");
    }
}

// The card on the board shows what to find, and takes no touch.
const Player player({.name = "VaduVazEzado",
                     .play = play,
                     .piecesToSee = {"zavedorovu::findthematch::Card problem"}});

}  // namespace

VaduVazEzadoScene& waitForChoices(Rig& rig) {
    auto& game = rig.waitFor<VaduVazEzadoScene>();
    const auto ready = [&] {
        // The check for empty comes first, as all_of holds for no cards.
        return !game.TheCards.empty() && std::ranges::all_of(game.TheCards, [](const Card* card) {
            return card->isTouchEventEnabled() && card->rotation3D().y == 0 &&
                   card->rotation3D().z == 0 && card->zOrder() == 0;
        });
    };
    rig.waitUntil(ready, "the choices");
    return game;
}

std::size_t rightChoice(const VaduVazEzadoScene& game) {
    return game.TheProblem.value.AnswerIndex;
}

std::size_t wrongChoice(const VaduVazEzadoScene& game) {
    // The next card, wrapping round: answer 2 of three gives 0. Needs two cards or more.
    return (rightChoice(game) + 1) % game.TheCards.size();
}

void pick(Rig& rig, const VaduVazEzadoScene& game, std::size_t index) {
    rig.tap(game.TheCards.at(index)->worldBox().middle());
}

}  // namespace findthematch_player

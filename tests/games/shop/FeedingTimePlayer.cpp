/*
 * Plays feeding time by comparing the values of the two sides and tapping the sign that fits, with
 * gestures that the tests share. Each round begins once the signs take taps and ends when the
 * problem number changes or the game is over.
 */
#include "games/shop/FeedingTimePlayer.h"

#include "rig/Player.h"

namespace feeding_time_player {
namespace {

void play(Rig& rig, Manner manner) {
    for (FeedingTimeLayer* game = &waitForQuestion(rig); !game->hasEnded();
         game = &waitForQuestion(rig)) {
        const Relation right = rightSign(*game);
        if (manner == Manner::ErrFirst) {
            // Moves on to the next of three relations, with 2 wrapping to 0, so the sign tapped is
            // a wrong one.
            tapSign(rig, *game, Relation((int(right) + 1) % 3));
            waitForQuestion(rig);
        }
        // Read before the tap, so that the wait can see it change. After the last problem it may
        // stay as it is, which is why the end counts too.
        const int problem = game->currentProblem();
        tapSign(rig, *game, right);
        rig.waitUntil([&] { return game->hasEnded() || game->currentProblem() != problem; },
                      "the next problem");
    }
}

// The fruits are counted and the animal is watched; a number is set from a strip of cells 288
// high whose letters are 300.
const Player player({.name = "FeedingTime",
                     .play = play,
                     .piecesToSee = {"Sprite fruit", "Armature armature"},
                     .picturesThatRead = {{"FeedingTime/Objects/obj_", 1.04f}}});

}  // namespace

FeedingTimeLayer& waitForQuestion(Rig& rig) {
    auto& game = rig.waitFor<FeedingTimeLayer>();
    rig.waitUntil([&] { return game.takesTaps() || game.hasEnded(); }, "the signs to take taps");
    return game;
}

Relation rightSign(const FeedingTimeLayer& game) {
    const FeedingTimeData& problem = game.currentData();
    return relationOf(problem.left.value(), problem.right.value());
}

void tapSign(Rig& rig, const FeedingTimeLayer& game, Relation kind) {
    rig.tap(game.sign(kind)->touchArea()->worldBox().middle());
}

}  // namespace feeding_time_player

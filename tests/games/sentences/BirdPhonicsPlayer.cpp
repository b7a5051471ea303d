/*
 * Feeds the birds: waits for the four breads of a problem, drags each one left to its own bird,
 * and goes on to the next problem until the last is fed. With ErrFirst a bread goes to the other
 * bird before its own. The scene changes problems by itself some time after the last bread, so
 * waitForBreads is told which index to wait for.
 */
#include "games/sentences/BirdPhonicsPlayer.h"

namespace birdphonics_player {

using Bread = BirdPhonicsScene::Bread;
using Bird = BirdPhonicsScene::Bird;

void waitForBreads(Rig& rig, int index) {
    const auto& game = rig.waitFor<BirdPhonicsScene>();
    rig.waitUntil(
        [&] {
            // Right after the last feed the old problem is still up, and its breads must not pass
            // for the new ones.
            if (game.currentProblem() != index || game.breads().size() != 4) return false;
            // A hand may have fed some already.
            bool isAnyLeft = false;
            for (const Bread* bread : game.breads()) {
                if (bread->isEaten()) continue;
                if (bread->actionCount() > 0) return false;
                isAnyLeft = true;
            }
            return isAnyLeft;
        },
        "the breads");
}

Bird& otherBird(const Bread& bread) {
    const auto& game = *find<BirdPhonicsScene>();
    // There are two birds, so whichever is not the bread's own is the other.
    return *game.birds()[game.birds()[0] == bread.bird ? 1 : 0];
}

void feed(Rig& rig, Bread& bread, Bird& bird) {
    rig.drag(bread, bird);
    // Eaten, it shrinks into the bird's beak; missed, it slides home.
    rig.waitUntil([&] { return bread.actionCount() == 0; }, "the bread");
}

namespace {

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<BirdPhonicsScene>();
    for (int index = game.currentProblem();; ++index) {
        waitForBreads(rig, index);
        for (Bread* bread : game.breads()) {
            if (bread->isEaten()) continue;
            if (manner == Manner::ErrFirst) feed(rig, *bread, otherBird(*bread));
            feed(rig, *bread, *bread->bird);
        }
        if (index + 1 == game.problemCount()) return;
    }
}

const Player player({.name = "BirdPhonics", .play = play});

}  // namespace
}  // namespace birdphonics_player

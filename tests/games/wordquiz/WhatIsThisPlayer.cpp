/*
 * Plays the picture quiz to its end, as a registered player and through gestures that the tests
 * share. Each round waits until the cards take taps, may tap a wrong card first, then taps the
 * right one.
 */
#include "games/wordquiz/WhatIsThisPlayer.h"

namespace whatisthis_player {

WhatIsThisLayer& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<WhatIsThisLayer>();
    rig.waitUntil([&] { return game.takesTaps() || game.hasEnded(); }, "the cards");
    return game;
}

void tapSlot(Rig& rig, int slot) {
    rig.tap(find<WhatIsThisLayer>()->answerCard(slot)->touchNode());
}

int wrongSlot(const WhatIsThisLayer& game) {
    return game.correctSlot() == 0 ? 1 : 0;
}

namespace {

void play(Rig& rig, Manner manner) {
    for (WhatIsThisLayer* game = &waitForCards(rig); !game->hasEnded(); game = &waitForCards(rig)) {
        if (manner == Manner::ErrFirst && game->currentProblem().cardCount() > 1) {
            tapSlot(rig, wrongSlot(*game));
            waitForCards(rig);
        }
        // The number is noted before the tap and compared afterwards. The end counts too, since no
        // further problem may follow the last.
        const int number = game->problemNumber();
        tapSlot(rig, game->correctSlot());
        rig.waitUntil([&] { return game->problemNumber() != number || game->hasEnded(); },
                      "the next problem");
    }
}

// The question card, word or picture, and a chosen wrong answer's card that comes down over it.
const Player player({.name = "WhatIsThis",
                     .play = play,
                     .piecesToSee = {"STTopCard question", "STTopCard wrong"}});

}  // namespace
}  // namespace whatisthis_player

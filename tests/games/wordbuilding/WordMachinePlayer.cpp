/*
 * Plays the word machine through a rig, turn by turn: wait for the button, press it, let the
 * wheels spell and, for a legit problem, tap the right card. The gestures outside the inner
 * namespace are shared with the tests, while play reaches the rig through the player object. The
 * problem's ID and whether it is the last are read before the press, because the turn itself moves
 * the game on.
 */
#include "games/wordbuilding/WordMachinePlayer.h"

namespace wordmachine_player {
namespace {

constexpr Seconds kShakeTime = 0.3f;

// A turn begun by hand (the button is only ever off during a turn) is finished first: once its
// pictures show, the right one is taken. Answers whether that was the last word.
bool finishTurnUnderWay(Rig& rig, WordMachineScene& game) {
    if (game.machineButton().isEnabled()) return false;
    const int problemID = game.currentProblemID();
    const bool wasLast = game.isLastProblem();
    // No wait is needed here: the loop in play starts with waitForButton, which sits out the rest
    // of the turn.
    if (!game.currentProblem().legitType()) return wasLast;  // it ends by itself
    // The button coming back ends the wait too, so a turn that closes without cards to pick does
    // not hang here.
    rig.waitUntil([&] { return game.machineButton().isEnabled() || game.rightCard() != nullptr; },
                  "the turn under way");
    const ui::Button* right = game.rightCard();
    if (!right) return false;
    rig.tap(*right);
    if (!wasLast) {
        rig.waitUntil([&] { return game.currentProblemID() != problemID; }, "the next word");
    }
    return wasLast;
}

void play(Rig& rig, Manner manner) {
    // A turn already under way counts as the first one. If it was on the last word, the body never
    // runs.
    for (bool wasLast = finishTurnUnderWay(rig, rig.waitFor<WordMachineScene>()); !wasLast;) {
        WordMachineScene& game = waitForButton(rig);
        const int problemID = game.currentProblemID();
        wasLast = game.isLastProblem();
        spin(rig, game);
        if (game.currentProblem().legitType()) {
            if (manner == Manner::ErrFirst) {
                rig.tap(game.wrongCard());
                rig.wait(kShakeTime);
            }
            rig.tap(game.rightCard());
        }
        if (!wasLast) {
            rig.waitUntil([&] { return game.currentProblemID() != problemID; }, "the next word");
        }
    }
}

const Player player({.name = "WordMachine", .play = play});

}  // namespace

WordMachineScene& waitForButton(Rig& rig) {
    auto& game = rig.waitFor<WordMachineScene>();
    rig.waitUntil([&] { return game.machineButton().isEnabled(); }, "the button");
    return game;
}

void spin(Rig& rig, WordMachineScene& game) {
    rig.tap(game.machineButton());
    if (game.currentProblem().legitType()) {
        waitForCards(rig, game);
    } else {
        // Being on the last word ends the wait as well, so it does not depend on the button coming
        // back then.
        rig.waitUntil([&] { return game.machineButton().isEnabled() || game.isLastProblem(); },
                      "the word to be spelled");
    }
}

const ui::Button& waitForCards(Rig& rig, const WordMachineScene& game) {
    rig.waitUntil([&] { return game.rightCard() != nullptr; }, "the pictures");
    return *game.rightCard();
}

}  // namespace wordmachine_player

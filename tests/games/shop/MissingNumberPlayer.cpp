/*
 * Plays missing number by gestures until the complete popup is up, one drop for each round of the
 * loop, or two when a wrong one is asked for. A round waits until a card can be picked up, asks
 * the question egg for its open slot and the number due there, and traces the matching card onto
 * that slot. Waiting, lookup and carrying are exported, since the tests make the same gestures.
 */
#include "games/shop/MissingNumberPlayer.h"

#include "engine/Input.h"
#include "rig/Player.h"
#include "toolkit/CompletePopup.h"

namespace missing_number_player {
namespace {

void play(Rig& rig, Manner manner) {
    MissingNumberScene* game = &rig.waitFor<MissingNumberScene>();
    while (!CompletePopup::isUp()) {
        waitForCards(rig);
        Egg& egg = *game->questionEgg();
        const int slot = openSlot(egg);
        const std::string needed = egg.getNumberString(slot);
        if (manner == Manner::ErrFirst && game->wrongDrops() == 0 && !egg.hasCorrectQuestion()) {
            const auto other = std::ranges::find_if(game->cards(), [&](const NumberCard* card) {
                return card->getNumberString() != needed;
            });
            if (other != game->cards().end()) carry(rig, **other, *egg.slotFrame(slot));
            waitForCards(rig);
        }
        const int problem = game->problemIndex();
        carry(rig, cardOf(*game, needed), *egg.slotFrame(slot));
        // The first right card of a two-digit answer leaves the egg unsolved and the problem
        // unchanged, so the loop must go round again for the other slot before it waits for a
        // change.
        if (!egg.isSolved()) continue;
        // The last problem brings the popup instead of a new index, so either one ends the wait.
        rig.waitUntil([&] { return CompletePopup::isUp() || game->problemIndex() != problem; },
                      "the next problem");
    }
}

// The eggs carry the sequence, their numbers cut from a strip of digits whose ink is 104 of a
// cell's 112: a digit's ink is 0.725 of its em.
const Player player({.name = "MissingNumber",
                     .play = play,
                     .piecesToSee = {"MissingNumber::Egg"},
                     .picturesThatRead = {{"Games/MissingNumber/egg_number_", 1.28f}}});

}  // namespace

MissingNumberScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<MissingNumberScene>();
    const auto isReady = [&] {
        const Egg* egg = game.questionEgg();
        return input().isEnabled() && !game.turn().isTaken() && egg && !egg->isSolved() &&
               std::ranges::none_of(game.cards(),
                                    [](const NumberCard* card) { return card->actionCount() > 0; });
    };
    rig.waitUntil(isReady, "a card to pick up");
    return game;
}

NumberCard& cardOf(const MissingNumberScene& game, const std::string& number) {
    for (NumberCard* card : game.cards()) {
        if (card->getNumberString() == number) return *card;
    }
    throw Stuck("no card holds " + number);
}

int openSlot(const Egg& egg) {
    // For 14, slot 0 shows "_" instead of "1" and is returned; once it shows "1" the result is 1.
    // Slot 1 itself is not looked at, so the egg must still be unsolved.
    return egg.hasQuestion2() && egg.getNumberShowing(0) != egg.getNumberString(0) ? 0
           : egg.hasQuestion2()                                                    ? 1
                                                                                   : 0;
}

void carry(Rig& rig, const NumberCard& card, const Node& slot) {
    rig.trace({card.worldBox().middle(), slot.worldBox().middle()});
}

}  // namespace missing_number_player

#include "games/matching/ShapeMatchingPlayer.h"

#include <algorithm>

#include "rig/Search.h"

namespace shapematching_player {
namespace {

constexpr Seconds kPushTime = 0.6f;

// Drops the card drawn last on the middle of a card that is not its partner, which pushes that
// one aside, or, where every card left is its partner, lets it go alone.
void err(Rig& rig, const ShapeMatchingScene& game) {
    const std::vector<ShapeMatchingCard*> cards = looseCards(game);
    const ShapeMatchingCard& card = *cards.back();
    const auto wrong = std::ranges::find_if(cards, [&](const ShapeMatchingCard* other) {
        return other->pairIndex() != card.pairIndex();
    });
    if (wrong == cards.end()) {
        rig.tap(card.worldBox().middle());
        return;
    }
    rig.trace({card.worldBox().middle(), (*wrong)->worldBox().middle()});
}

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        ShapeMatchingScene& game = waitForCards(rig);
        const int problemID = game.currentProblemID();
        wasLast = game.isLastProblem();
        if (manner == Manner::ErrFirst) {
            err(rig, game);
            rig.wait(kPushTime);
        }
        // The card drawn last lies on top of all that it covers.
        while (!looseCards(game).empty()) {
            const ShapeMatchingCard& card = *looseCards(game).back();
            join(rig, card, partnerOf(game, card));
            waitWhileBusy(rig, game);
        }
        if (!wasLast) {
            rig.waitUntil([&] { return game.currentProblemID() != problemID; }, "the next problem");
        }
    }
}

// The counts of sides and faces are drawn numbers, a line 1.25 em high. While a made pair is
// shown, the table darkens behind the two cards.
const Player player({.name = "ShapeMatching",
                     .play = play,
                     .picturesThatRead = {{"ShapeMatching/Images/matchinggame_numbers_type1_",
                                           0.8f}},
                     .dimmings = {"ColorLayer dimLayer"}});

}  // namespace

ShapeMatchingScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<ShapeMatchingScene>();
    rig.waitUntil([&] { return !game.isBusy() && !looseCards(game).empty(); }, "the cards");
    return game;
}

std::vector<ShapeMatchingCard*> looseCards(const ShapeMatchingScene& game) {
    std::vector<ShapeMatchingCard*> cards;
    for (ShapeMatchingCard* card : game.cards()) {
        if (!card->isSolved()) cards.push_back(card);
    }
    return cards;
}

ShapeMatchingCard& partnerOf(const ShapeMatchingScene& game, const ShapeMatchingCard& card) {
    for (ShapeMatchingCard* other : looseCards(game)) {
        if (other != &card && other->pairIndex() == card.pairIndex()) return *other;
    }
    throw Stuck(fmt::format("card {} has no partner", card.pairIndex()));
}

void join(Rig& rig, const ShapeMatchingCard& card, const ShapeMatchingCard& partner) {
    rig.trace({card.worldBox().middle(), partner.worldBox().middle()});
}

void waitWhileBusy(Rig& rig, const ShapeMatchingScene& game) {
    rig.waitUntil([&] { return !game.isBusy(); }, "the made pair");
}

}  // namespace shapematching_player

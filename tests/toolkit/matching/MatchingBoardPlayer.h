// How a player wins a game on the shared matching board: it drags the card drawn last onto its
// partner until no card is left loose, first dropping one on a card that is not its partner when
// it is to err, which pushes that card aside. Each game's
// player names its scene:
//
//     const Player player({.name = "LetterMatching", .play = play<LetterMatchingScene>});
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "rig/Player.h"
#include "rig/Rig.h"
#include "toolkit/matching/MatchingCard.h"

namespace matching_player {

using matching::MatchingCard;

inline constexpr Seconds kPushTime = 0.6f;

// The cards on the board that are not matched, in drawing order.
template <class Scene>
std::vector<MatchingCard*> looseCards(const Scene& game) {
    std::vector<MatchingCard*> cards;
    for (const Ref<Node>& child : game.board().children()) {
        auto* card = dynamic_cast<MatchingCard*>(child.get());
        if (card && !card->isMatched()) cards.push_back(card);
    }
    return cards;
}

template <class Scene>
MatchingCard& partnerOf(const Scene& game, const MatchingCard& card) {
    for (MatchingCard* other : looseCards(game)) {
        if (other != &card && other->pairNumber() == card.pairNumber()) return *other;
    }
    throw Stuck(fmt::format("card {} has no partner", card.pairNumber()));
}

// Whether the whole of `box` lies in `area`, edges included.
inline bool isWithin(const Rect& box, const Rect& area) {
    return area.contains(box.origin) && area.contains(box.at(Anchor::TopRight));
}

// Takes the card by its middle and lets it go on its partner's middle, in one move.
inline void join(Rig& rig, const MatchingCard& card, const MatchingCard& partner) {
    rig.trace({card.worldBox().middle(), partner.worldBox().middle()});
}

// Drops the card drawn last on the middle of a card that is not its partner, or, where every
// card left is its partner, lets it go alone.
template <class Scene>
void err(Rig& rig, const Scene& game) {
    const std::vector<MatchingCard*> cards = looseCards(game);
    const MatchingCard& card = *cards.back();
    const auto wrong = std::ranges::find_if(
        cards, [&](const MatchingCard* other) { return other->pairNumber() != card.pairNumber(); });
    if (wrong == cards.end()) {
        rig.tap(card.worldBox().middle());
        return;
    }
    rig.trace({card.worldBox().middle(), (*wrong)->worldBox().middle()});
}

// Until the cards of the current problem lie on the board.
template <class Scene>
Scene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<Scene>();
    rig.waitUntil([&] { return !looseCards(game).empty(); }, "the cards");
    return game;
}

template <class Scene>
void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        Scene& game = waitForCards<Scene>(rig);
        const int problemID = game.currentProblemID();
        wasLast = game.isLastProblem();
        if (manner == Manner::ErrFirst) {
            err(rig, game);
            rig.wait(kPushTime);
        }
        // The card drawn last lies on top of all that it covers.
        while (!looseCards(game).empty()) {
            const MatchingCard& card = *looseCards(game).back();
            join(rig, card, partnerOf(game, card));
        }
        if (!wasLast) {
            rig.waitUntil([&] { return game.currentProblemID() != problemID; }, "the next problem");
        }
    }
}

}  // namespace matching_player

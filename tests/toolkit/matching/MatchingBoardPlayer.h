// How a player wins a game of cards to pair: it drags the card drawn last onto its partner until no
// card is left loose, first dropping one on a card that is not its partner when it is to err, which
// pushes that card aside. Each game's player names its scene:
//
//     const Player player({.name = "LetterMatching", .play = play<LetterMatchingScene>});
//
// A game on the shared matching board needs nothing more. One with cards of its own says how they
// are read by specialising `BoardReading` for its scene.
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

// What the player reads of a game's cards: those on the board that are not matched, in drawing
// order; the pair that a card belongs to; and whether a made pair still holds the board.
template <class Scene>
struct BoardReading {
    using Card = MatchingCard;

    static std::vector<Card*> looseCards(const Scene& game) {
        std::vector<Card*> cards;
        for (const Ref<Node>& child : game.board().children()) {
            auto* card = dynamic_cast<Card*>(child.get());
            if (card && !card->isMatched()) cards.push_back(card);
        }
        return cards;
    }
    static int pairOf(const Card& card) { return card.pairNumber(); }
    static bool isBusy(const Scene&) { return false; }
};

template <class Scene>
using CardOf = typename BoardReading<Scene>::Card;

template <class Scene>
std::vector<CardOf<Scene>*> looseCards(const Scene& game) {
    return BoardReading<Scene>::looseCards(game);
}

template <class Scene>
CardOf<Scene>& partnerOf(const Scene& game, const CardOf<Scene>& card) {
    const int pair = BoardReading<Scene>::pairOf(card);
    for (CardOf<Scene>* other : looseCards(game)) {
        if (other != &card && BoardReading<Scene>::pairOf(*other) == pair) return *other;
    }
    throw Stuck(fmt::format("card {} has no partner", pair));
}

// Whether the whole of `box` lies in `area`, edges included.
inline bool isWithin(const Rect& box, const Rect& area) {
    return area.contains(box.origin) && area.contains(box.at(Anchor::TopRight));
}

// How far apart two cards lie in the board's units, as the board's gaps are measured: across or
// upward, whichever is more; less than 0 where they overlap.
inline float gapBetween(const Node& one, const Node& other) {
    const Rect a = one.worldBox();
    const Rect b = other.worldBox();
    const float across = std::max(b.minX() - a.maxX(), a.minX() - b.maxX());
    const float upward = std::max(b.minY() - a.maxY(), a.minY() - b.maxY());
    const float boardScale = a.size.width / (one.contentSize().width * one.scale());
    return std::max(across, upward) / boardScale;
}

// Takes the card by its middle and lets it go on its partner's middle, in one move.
inline void join(Rig& rig, const Node& card, const Node& partner) {
    rig.trace({card.worldBox().middle(), partner.worldBox().middle()});
}

// Until a made pair no longer holds the board.
template <class Scene>
void waitWhileBusy(Rig& rig, const Scene& game) {
    rig.waitUntil([&] { return !BoardReading<Scene>::isBusy(game); }, "the made pair");
}

// Drops the card drawn last on the middle of a card that is not its partner, or, where every
// card left is its partner, lets it go alone.
template <class Scene>
void err(Rig& rig, const Scene& game) {
    const auto cards = looseCards(game);
    const auto& card = *cards.back();
    const int pair = BoardReading<Scene>::pairOf(card);
    const auto wrong = std::ranges::find_if(
        cards, [&](const auto* other) { return BoardReading<Scene>::pairOf(*other) != pair; });
    if (wrong == cards.end()) {
        rig.tap(card.worldBox().middle());
        return;
    }
    join(rig, card, **wrong);
}

// Until the cards of the current problem lie on the board and can be taken.
template <class Scene>
Scene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<Scene>();
    rig.waitUntil([&] { return !BoardReading<Scene>::isBusy(game) && !looseCards(game).empty(); },
                  "the cards");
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
            const auto& card = *looseCards(game).back();
            join(rig, card, partnerOf(game, card));
            waitWhileBusy(rig, game);
        }
        if (!wasLast) {
            rig.waitUntil([&] { return game.currentProblemID() != problemID; }, "the next problem");
        }
    }
}

}  // namespace matching_player

// The gestures of the shape matching game, for its player and its tests: those of the shared
// matching board's player, on this game's own cards.
#pragma once

#include "games/matching/shapematching/ShapeMatchingScene.h"
#include "toolkit/matching/MatchingBoardPlayer.h"

template <>
struct matching_player::BoardReading<ShapeMatchingScene> {
    using Card = ShapeMatchingCard;

    static std::vector<Card*> looseCards(const ShapeMatchingScene& game) {
        std::vector<Card*> cards;
        for (Card* card : game.cards()) {
            if (!card->isSolved()) cards.push_back(card);
        }
        return cards;
    }
    static int pairOf(const Card& card) { return card.pairIndex(); }
    // While a made pair is shown, the table takes no card.
    static bool isBusy(const ShapeMatchingScene& game) { return game.isBusy(); }
};

namespace shapematching_player {

using matching_player::join;
using matching_player::looseCards;
using matching_player::partnerOf;
using matching_player::waitWhileBusy;

inline ShapeMatchingScene& waitForCards(Rig& rig) {
    return matching_player::waitForCards<ShapeMatchingScene>(rig);
}

}  // namespace shapematching_player

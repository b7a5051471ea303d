#include "games/wordbuilding/LetterMatchingPlayer.h"

#include "rig/Search.h"

namespace lettermatching_player {
namespace {

constexpr Seconds kPushTime = 0.6f;

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        LetterMatchingScene& game = waitForCards(rig);
        const int problemID = game.currentProblemID();
        wasLast = game.isLastProblem();
        if (manner == Manner::ErrFirst) {
            rig.tap(looseCards(game).back()->worldBox().middle());  // let go alone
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

const Player player({.name = "LetterMatching", .play = play});

}  // namespace

LetterMatchingScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<LetterMatchingScene>();
    rig.waitUntil([&] { return !looseCards(game).empty(); }, "the cards");
    return game;
}

std::vector<MatchingCard*> looseCards(const LetterMatchingScene& game) {
    std::vector<MatchingCard*> cards;
    for (const Ref<Node>& child : game.board().children()) {
        auto* card = dynamic_cast<MatchingCard*>(child.get());
        if (card && !card->isMatched()) cards.push_back(card);
    }
    return cards;
}

MatchingCard& partnerOf(const LetterMatchingScene& game, const MatchingCard& card) {
    for (MatchingCard* other : looseCards(game)) {
        if (other != &card && other->pairNumber() == card.pairNumber()) return *other;
    }
    throw Stuck(fmt::format("card {} has no partner", card.pairNumber()));
}

void join(Rig& rig, const MatchingCard& card, const MatchingCard& partner) {
    rig.trace({card.worldBox().middle(), partner.worldBox().middle()});
}

}  // namespace lettermatching_player

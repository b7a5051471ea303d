/*
 * Plays the sentence maker by carrying word cards from the tray into the blanks of the sentence.
 * The player goes through the problems in order, waits for the cards of each, and gives every
 * blank that is still empty a free card with its answer. A blank can change its width under a
 * card, so the carrying gesture reads the blank's place again just before it lets go.
 */
#include "games/sentences/SentenceMakerPlayer.h"

#include <algorithm>

namespace sentencemaker_player {

void waitForCards(Rig& rig, int n) {
    const auto& game = rig.waitFor<SentenceMakerScene>();
    rig.waitUntil(
        [&] {
            return game.currentProblem() == n && !game.isSolving() && !findAll<WordItem>().empty();
        },
        "the cards");
}

void place(Rig& rig, WordItem& card, const GreenDashedRect& blank) {
    // The cards of the tray slide together when one leaves it: a hand waits until they lie still.
    rig.waitUntil(
        [] {
            // Cards in a blank are left out of the check, as they lie away from their place in the
            // tray.
            const std::vector<WordItem*> cards = findAll<WordItem>();
            return std::all_of(cards.begin(), cards.end(), [](const WordItem* card) {
                return card->blank || card->position() == card->originPos();
            });
        },
        "the cards of the tray");
    const Vec2 from = card.worldBox().middle();
    // The finger first goes to a point 250 below the blank and enters it from there.
    const Vec2 below = blank.worldBox().middle() - Vec2{0, 250};
    constexpr int kSteps = 8;
    rig.down(0, from);
    for (int step = 1; step <= kSteps; ++step) rig.move(0, from.lerp(below, float(step) / kSteps));
    rig.move(0, blank.worldBox().middle());
    // The first move onto the blank can widen it and so shift its middle; this one reads the
    // middle afresh, and the card is let go over the blank as it now lies.
    rig.move(0, blank.worldBox().middle());
    rig.up(0);
}

// Null when no card of this text is free, so callers that dereference the result must know that
// one is left.
WordItem* freeCard(const std::string& text) {
    return findIf<WordItem>(
        [&](const WordItem& card) { return card.word() == text && !card.blank; });
}

namespace {

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<SentenceMakerScene>();
    // Until solving is over, the current number may be that of the sentence just finished, whose
    // cards will not come back.
    rig.waitUntil([&] { return !game.isSolving(); }, "the next sentence");
    for (int n = game.currentProblem(); n <= game.problemCount(); ++n) {
        waitForCards(rig, n);
        const GreenDashedRect& first = *game.blanks().front();
        if (manner == Manner::ErrFirst) {
            // When all cards carry the answer's word there is no wrong one to place, so a card is
            // dropped on an empty spot instead, which also counts as an error.
            WordItem* wrong =
                findIf<WordItem>([&](const WordItem& card) { return card.word() != first.answer; });
            if (wrong) {
                place(rig, *wrong, first);
            } else {
                rig.drag(find<WordItem>()->worldBox().middle(), {100, 100});
            }
        }
        // A hand may have filled some already.
        for (const GreenDashedRect* blank : game.blanks()) {
            if (!blank->wordItem) place(rig, *freeCard(blank->answer), *blank);
        }
    }
}

// The picture shows what the sentence says.
const Player player({.name = "SentenceMaker", .play = play, .piecesToSee = {"Sprite picture"}});

}  // namespace
}  // namespace sentencemaker_player

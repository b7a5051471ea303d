/*
 * Plays quick facts by tapping the gem that holds the answer, fact after fact, until the closing
 * popup is up. With ErrFirst it taps a wrong gem before that, if the fact has more than one. Both
 * helpers work on the running scene, and a tap needs waitForGems first, as gemWith passes over
 * gems that take no taps.
 */
#include "games/placevalue/QuickFactsPlayer.h"

#include "toolkit/CompletePopup.h"

namespace quickfacts_player {

QuickFactsScene& waitForGems(Rig& rig) {
    auto& game = rig.waitFor<QuickFactsScene>();
    const auto isReady = [&] {
        const auto& gems = game.pieces();
        // Broken gems stay on the board and count as ready, so at least one that can be tapped is
        // asked for as well.
        return !gems.empty() && std::ranges::all_of(gems, [](const QuizAnswerPiece* gem) {
            return gem->finished || gem->touchEnabled;
        }) && std::ranges::any_of(gems, [](const QuizAnswerPiece* gem) {
            return gem->touchEnabled;
        });
    };
    rig.waitUntil(isReady, "the gems");
    return game;
}

QuizAnswerPiece& gemWith(const std::string& text, bool holdsIt) {
    for (QuizAnswerPiece* gem : find<QuickFactsScene>()->pieces()) {
        if (gem->touchEnabled && (gem->numberText == text) == holdsIt) return *gem;
    }
    throw Stuck("no gem fits " + text);
}

namespace {

void play(Rig& rig, Manner manner) {
    for (;;) {
        QuickFactsScene& game = waitForGems(rig);
        // The fact's number starts again at 0 on another worksheet, so only the pair tells that
        // the game has moved on.
        const auto place = [&] { return std::pair(game.currentWorkSheet(), game.currentQuiz()); };
        const auto fact = place();
        const std::string answer = game.quiz().answer;
        if (manner == Manner::ErrFirst && game.pieces().size() > 1) {
            rig.tap(gemWith(answer, false));
            waitForGems(rig);
        }
        rig.tap(gemWith(answer));
        // A developer's test of every worksheet goes on with the next one.
        rig.waitUntil([&] { return CompletePopup::isUp() || place() != fact; }, "the next fact");
        if (CompletePopup::isUp()) return;
    }
}

const Player player({.name = "QuickFacts", .play = play, .levels = numberedLevels("QuickFacts")});

}  // namespace
}  // namespace quickfacts_player

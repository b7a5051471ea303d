/*
 * Plays both kicker games with one routine, since they share a scene, and offers its gestures to
 * the tests. Each round waits for the cards, picks one by whether it shows an answer, and goes on
 * until the popup is up.
 */
#include "games/wordquiz/WordKickerPlayer.h"

#include <algorithm>

#include "toolkit/CompletePopup.h"

namespace wordkicker_player {

WordKickerScene& waitForChoice(Rig& rig) {
    auto& game = rig.waitFor<WordKickerScene>();
    rig.waitUntil([&] { return game.takesChoices() || CompletePopup::isUp(); }, "a choice");
    return game;
}

int cardShowing(const WordKickerScene& game, bool answer) {
    for (int index = 0; index < WordKickerScene::kCardCount; ++index) {
        // With false, this finds the first wrong card. If no card fits, the search throws and
        // gives no index.
        if (game.currentProblem().isAnswer(game.answerText(index)) == answer) return index;
    }
    throw Stuck("no card shows that");
}

void tapCard(Rig& rig, int index) {
    rig.tap(find<WordKickerScene>()->card(index));
}

namespace {

void play(Rig& rig, Manner manner) {
    for (WordKickerScene* game = &waitForChoice(rig); !CompletePopup::isUp();
         game = &waitForChoice(rig)) {
        const int problem = game->currentProblemIndex();
        if (manner == Manner::ErrFirst) {
            tapCard(rig, cardShowing(*game, false));
            waitForChoice(rig);
            // The wrong choice may have closed the problem or the game. The loop then starts over,
            // so that the old problem is not answered again.
            if (game->currentProblemIndex() != problem || CompletePopup::isUp()) continue;
        }
        tapCard(rig, cardShowing(*game, true));
        rig.waitUntil(
            [&] { return game->currentProblemIndex() != problem || CompletePopup::isUp(); },
            "the next problem");
    }
}

// The two birds of the story, who kick and keep each answer.
const std::vector<std::string> kBirds = {"Sprite kicker", "Sprite goalkeeper"};

const Player wordKicker({.name = "WordKicker",
                         .play = play,
                         .levels = numberedLevels("WordKicker"),
                         .piecesToSee = kBirds});
// The same play under another name, with levels of its own.
const Player mathKicker({.name = "VuzuZarira",
                         .play = play,
                         .levels = numberedLevels("VuzuZarira"),
                         .piecesToSee = kBirds});

}  // namespace
}  // namespace wordkicker_player

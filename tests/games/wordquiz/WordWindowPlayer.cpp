#include "games/wordquiz/WordWindowPlayer.h"

#include <algorithm>

#include "base/MavoUtil.h"
#include "toolkit/CompletePopup.h"

namespace wordwindow_player {

WordWindowScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<WordWindowScene>();
    rig.waitUntil([&] { return game.takesAnswers() && game.card(1); }, "the cards");
    return game;
}

void tapCard(Rig& rig, int number) {
    rig.tap(find<WordWindowScene>()->card(number));
}

namespace {

// The registry lists its levels as texts; the curriculum names them by their numbers.
std::vector<PlayableLevel> levels() {
    std::vector<PlayableLevel> numbered;
    for (const GameLevel& level : GameCatalog::shared().levelsOf("WordWindow")) {
        const int number = MavoUtil::stoi(level.levelID());
        if (number > 0) numbered.push_back({.level = number});
    }
    return numbered;
}

void play(Rig& rig, Manner manner) {
    for (;;) {
        WordWindowScene& game = waitForCards(rig);
        const int problem = game.problemIndex();
        const int right = game.problem().rightAnswer;
        if (manner == Manner::ErrFirst) {
            tapCard(rig, right % 4 + 1);
            waitForCards(rig);
        }
        tapCard(rig, right);
        rig.waitUntil([&] { return CompletePopup::isUp() || game.problemIndex() != problem; },
                      "the next problem");
        if (CompletePopup::isUp()) return;
    }
}

// The hints lay out the things of the sum to count, and an equation's cards; the signs on those
// cards are lettering: a 200-point sign on a 220-point square.
const Player player({.name = "WordWindow",
                     .play = play,
                     .levels = levels,
                     .piecesToSee = {"Sprite stone", "Sprite equationCard"},
                     .picturesThatRead = {{"wordwindow/wordwindow-sign-", 200.0f / 220}}});

}  // namespace
}  // namespace wordwindow_player

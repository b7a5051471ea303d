#include "games/counting/MovingInsectsPlayer.h"

namespace moving_insects_player {

using namespace zavedorovu::movinginsects;

void waitForCards(Rig& rig) {
    const auto& game = rig.waitFor<MovingInsectsScene>();
    const auto isReady = [](const Card* card) {
        return card->showsFront() && card->TouchEnabled.value && card->actionCount() == 0;
    };
    rig.waitUntil(
        [&] { return !game.cards().empty() && std::ranges::all_of(game.cards(), isReady); },
        "the cards");
}

namespace {

// The wrong card is dragged and the right one tapped, so that both ways are played.
void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<MovingInsectsScene>();
    for (bool wasLast = false; !wasLast;) {
        waitForCards(rig);
        wasLast = game.isLastWork();
        const int answer = game.work().Answer;
        if (manner == Manner::ErrFirst) {
            rig.drag(*game.cards()[(answer + 1) % kCardCount], *find<GameBoard>());
            waitForCards(rig);
        }
        rig.tap(game.cards()[answer]);
    }
}

// The insects act out the sum, to be counted. The question mark that waits for the answer is
// drawn: its "?", fitted to the picture's height, stands 1.25 em of the font in it.
const Player player({.name = "MovingInsects",
                     .play = play,
                     .piecesToSee = {"zavedorovu::countfield::Insect"},
                     .picturesThatRead = {{"MovingInsects/GameBoard/question", 1.25f}}});

}  // namespace
}  // namespace moving_insects_player

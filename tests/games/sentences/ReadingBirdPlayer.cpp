#include "games/sentences/ReadingBirdPlayer.h"

namespace readingbird_player {

namespace {

constexpr Seconds kPatience = 60;

}  // namespace

void waitForState(Rig& rig, ReadingBird::MAIN_STATE state) {
    const auto& game = rig.waitFor<ReadingBirdScene>();
    rig.waitUntil([&] { return game.mainState() == state; }, ReadingBird::strMainState[state],
                  kPatience);
}

namespace {

// A wrong reading is not asked again: the poor score is the wrong answer of the problem. The child
// reads each card as soon as the bird listens for it, and its reading is its answer, which those
// who watch the play are told of as of a touch.
void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<ReadingBirdScene>();
    const int score = manner == Manner::ErrFirst ? kPoorScore : kGoodScore;
    rig.host().child.assign(game.problemCount(), ChildTurn::reading(kReadingTime, score));
    for (int problem = 1; problem <= game.problemCount(); ++problem) {
        rig.waitUntil(
            [&] {
                return game.currentProblem() == problem &&
                       game.mainState() == ReadingBird::MAIN_STATE_RECORD;
            },
            fmt::format("the child to read card {}", problem), kPatience);
        rig.tellChildAnswers();
    }
    waitForState(rig, ReadingBird::MAIN_STATE_COMPLETE);
}

// The bird holds the card to read, and its friend comes in to urge the child on.
const Player player({.name = "ReadingBird",
                     .play = play,
                     .piecesToSee = {"Sprite bird", "Sprite helper"}});

}  // namespace
}  // namespace readingbird_player

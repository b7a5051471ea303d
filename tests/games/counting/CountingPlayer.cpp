/*
 * Plays the counting game through the touch rig: each round waits for the pad, errs once if the
 * manner asks for it, taps the things on the field and types their count. The tests share its
 * gestures for waiting and typing.
 */
#include "games/counting/CountingPlayer.h"

namespace counting_player {

void waitForQuestion(Rig& rig) {
    const auto& game = rig.waitFor<CountingScene>();
    const auto& pad = rig.waitFor<AnswerPadMulti>();
    rig.waitUntil([&] { return game.isTouchEnabled() && pad.actionCount() == 0; }, "the question");
}

void tapKeys(Rig& rig, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) rig.tap(findNamed(key, find<AnswerPadMulti>()));
}

namespace {

void answer(Rig& rig, int number) {
    for (const char digit : std::to_string(number)) tapKeys(rig, {std::string(1, digit)});
}

// One that has as many digits, since the pad waits for them all.
int wrongAnswerTo(int count) {
    // Only a count ending in 9 could gain a digit, so 9 gives 8 and 99 gives 98, while 10 gives
    // 11.
    return count % 10 == 9 ? count - 1 : count + 1;
}

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<CountingScene>();
    for (bool wasLast = false; !wasLast;) {
        waitForQuestion(rig);
        // Read before answering, so that it tells of the problem at hand and not of the next one.
        wasLast = game.isLastProblem();
        if (manner == Manner::ErrFirst) {
            answer(rig, wrongAnswerTo(game.problem().count));
            waitForQuestion(rig);
        }
        for (const CountingObject* object : findAll<CountingObject>()) rig.tap(object);
        answer(rig, game.problem().count);
    }
}

const Player player({.name = "Counting", .play = play});

}  // namespace
}  // namespace counting_player

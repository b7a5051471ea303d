#include "games/arithmetic/DoubleDigitPlayer.h"

namespace doubledigit_player {

// The pad takes the next answer while the solved page still turns: a child reads the next
// problem once that page has gone.
DoubleDigitScene& waitForQuestion(Rig& rig) {
    auto& game = rig.waitFor<DoubleDigitScene>();
    rig.waitUntil([&] { return game.isInputEnabled() && !game.outgoingPage(); }, "the next page");
    return game;
}

void enter(Rig& rig, const std::string& digits) {
    const auto& game = rig.waitFor<DoubleDigitScene>();
    // What a hand may have begun goes first, a digit at a time.
    while (!game.answerText().empty()) rig.tap(game.key(DoubleDigitScene::kClearKey));
    for (const char digit : digits) rig.tap(game.key(digit - '0'));
    rig.tap(game.key(DoubleDigitScene::kEnterKey));
}

namespace {

void play(Rig& rig, Manner manner) {
    auto& game = waitForQuestion(rig);
    while (true) {
        waitForQuestion(rig);
        const int index = game.problemIndex();
        const int answer = game.problem()["answer"].asInt();
        if (manner == Manner::ErrFirst) enter(rig, std::to_string(answer + 1));
        enter(rig, std::to_string(answer));
        if (index + 1 == game.problemCount()) return;
        rig.waitUntil([&] { return game.problemIndex() > index; }, "the next page");
    }
}

const Player player({.name = "DoubleDigit", .play = play});

}  // namespace
}  // namespace doubledigit_player

#include "games/spelling/SpellingPlayer.h"

namespace spelling_player {
namespace {

std::vector<BallSlot*> emptySlots() {
    std::vector<BallSlot*> slots = findAll<BallSlot>();
    std::erase_if(slots, [](const BallSlot* slot) { return !slot->empty(); });
    return slots;
}

void dropInAWrongSlot(Rig& rig) {
    const AnswerBall& ball = *find<AnswerBall>();
    const auto isOther = [&](const BallSlot& slot) {
        return slot.Letter.value != ball.Letter.value;
    };
    // A word whose every gap wants the same letter has no wrong place for it.
    const BallSlot* wrongSlot = findIf<BallSlot>(isOther);
    if (!wrongSlot) return;
    carry(rig, ball, *wrongSlot);
    rig.waitUntilStill(ball);
}

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<SpellingScene>();
    for (bool wasLast = false; !wasLast;) {
        waitForQuestion(rig);
        wasLast = game.isLastProblem();
        if (manner == Manner::ErrFirst) dropInAWrongSlot(rig);
        for (const BallSlot* slot : emptySlots()) carry(rig, ballOf(slot->Letter.value), *slot);
    }
}

// The picture of the word to spell.
const Player player({.name = "Spelling",
                     .play = play,
                     .piecesToSee = {"zavedorovu::spelling::WordImage"}});

}  // namespace

GameBoard& waitForQuestion(Rig& rig) {
    rig.waitFor<SpellingScene>();
    // The balls that dropped out of the board are gone, and the platform stands risen. Some of the
    // gaps may be filled already, by a hand before the player's.
    const auto isAsked = [&] {
        const Platform& platform = *find<Platform>();
        const auto isFalling = [](const CorrectBall* ball) { return ball->actionCount() > 0; };
        return platform.opacity() == kOpaque && platform.actionCount() == 0 &&
               !emptySlots().empty() && std::ranges::none_of(findAll<CorrectBall>(), isFalling);
    };
    rig.waitUntil(isAsked, "the letters to fall out");
    return *find<GameBoard>();
}

AnswerBall& ballOf(const std::string& letter) {
    auto* ball =
        findIf<AnswerBall>([&](const AnswerBall& it) { return it.Letter.value == letter; });
    if (!ball) throw Stuck("no ball has the letter " + letter);
    return *ball;
}

void carry(Rig& rig, const AnswerBall& ball, const Node& slot) {
    rig.trace({ball.worldBox().middle(), slot.worldBox().middle()});
}

}  // namespace spelling_player

// A player takes over a play wherever a hand left it, and wins it: after the player's own first
// moves, right or wrong, or after a child's tap or drag.
#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "plays/Referee.h"

namespace {

constexpr int kGestureFrames = 12;  // each way of a drag
constexpr Seconds kRestTime = 1;    // after the hand, for what it began to play out

// What a hand does before the player takes over: the player's own first moves, or a child's
// finger that comes down where the player's first would and then does otherwise.
struct Hand {
    std::string_view name;
    int playersMoves;  // counted by the fingers that are lifted
    Manner manner;
    enum { Lifts, DragsAcrossAndBack } child;
};

constexpr Hand kHands[] = {
    {"AfterItsFirstMove", 1, Manner::Right, Hand::Lifts},
    {"AfterItsFirstWrongMove", 1, Manner::ErrFirst, Hand::Lifts},
    {"AfterThreeMovesOfItsOwn", 3, Manner::Right, Hand::Lifts},
    {"AfterAChildsTap", 0, Manner::Right, Hand::Lifts},
    {"AfterAChildsDragAcrossAndBack", 0, Manner::Right, Hand::DragsAcrossAndBack},
};

class TakingOver : public testing::TestWithParam<std::tuple<std::string, Hand>> {
protected:
    const std::string& game() const { return std::get<0>(GetParam()); }
    const Hand& hand() const { return std::get<1>(GetParam()); }

    void moveByHand(Rig& rig) const {
        const long liftedBefore = rig.liftedFingers();
        const int moves = hand().playersMoves;
        rig.playUntil(
            [&] {
                return moves > 0 ? rig.liftedFingers() - liftedBefore >= moves
                                 : !rig.fingers().empty();
            },
            hand().manner);
        if (hand().child == Hand::DragsAcrossAndBack && !rig.fingers().empty()) {
            const auto [finger, from] = *rig.fingers().begin();
            for (int frame = 1; frame <= 2 * kGestureFrames; ++frame) {
                const int along = kGestureFrames - std::abs(kGestureFrames - frame);
                rig.move(finger, from.lerp(winSize().middle(), float(along) / kGestureFrames));
            }
        }
        rig.liftAllFingers();
    }
};

TEST_P(TakingOver, AndWins) {
    Referee referee;
    Rig rig(referee.watch());
    rig.waitForTitle();
    const std::vector<PlayableLevel> levels = playableLevels().at(game());
    // A game of one level is played once: a second play would begin where the first ended, as a
    // test taken before does.
    std::vector<PlayableLevel> firstAndLast = {levels.front()};
    if (levels.back() != levels.front()) firstAndLast.push_back(levels.back());
    const auto& endsAsQuit = Player::all().at(game()).endsAsQuit;
    for (const PlayableLevel& level : firstAndLast) {
        SCOPED_TRACE(fmt::format("level {} {}", level.level, level.parameter));
        const int before = referee.completions();
        rig.start(game(), level.level, level.parameter);
        moveByHand(rig);
        rig.wait(kRestTime);
        if (rig.isPlaying() && !findClass("CompletePopup")) {
            ASSERT_NO_THROW(rig.play());
        }
        if (rig.isPlaying()) rig.dismissCompletePopup();
        rig.waitUntil([&] { return !rig.isPlaying(); }, "the play to end");
        EXPECT_EQ(referee.completions() - before, endsAsQuit && endsAsQuit(level) ? 0 : 1);
    }
    EXPECT_THAT(rig.complaints(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pack, TakingOver,
                         testing::Combine(testing::ValuesIn(gamesWithPlayers()),
                                          testing::ValuesIn(kHands)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    std::string(std::get<1>(info.param).name);
                         });

}  // namespace

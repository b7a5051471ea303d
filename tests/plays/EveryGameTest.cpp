// What holds for every game, book, quiz and video that has a player, over the whole pack.
#include <gmock/gmock.h>

#include "plays/Referee.h"
#include "rig/Rig.h"

namespace {

using testing::IsEmpty;

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    void winEveryLevel(Manner manner, RigOptions options) {
        Referee referee;
        Rig rig(referee.watch(std::move(options)));
        const auto& endsAsQuit = Player::all().at(GetParam()).endsAsQuit;
        const auto levels = playableLevels().at(GetParam());
        ASSERT_FALSE(levels.empty());
        for (const PlayableLevel& level : levels) {
            SCOPED_TRACE(fmt::format("level {} {}", level.level, level.parameter));
            const int before = referee.completions();
            rig.launch(GetParam(), level.level, level.parameter);
            ASSERT_NO_THROW(rig.play(manner));
            EXPECT_EQ(referee.completions() - before, endsAsQuit && endsAsQuit(level) ? 0 : 1);
        }
        EXPECT_THAT(rig.complaints(), IsEmpty());
    }

    void TearDown() override { EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked"; }
};

TEST_P(EveryGame, IsWonAtEveryLevel) {
    winEveryLevel(Manner::Right, {});
}

TEST_P(EveryGame, IsWonAfterWrongAnswersOnAWideScreen) {
    winEveryLevel(Manner::ErrFirst, {.width = 1600, .height = 900, .seed = 2});
}

INSTANTIATE_TEST_SUITE_P(Pack, EveryGame, testing::ValuesIn(playerNames()),
                         [](const auto& info) { return info.param; });

TEST(Pack, EveryGameHasAPlayer) {
    const Rig rig;
    for (const auto& [name, levels] : playableLevels()) {
        EXPECT_TRUE(Player::all().contains(name)) << name;
    }
}

}  // namespace

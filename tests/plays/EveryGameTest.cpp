// What holds for every game, book, quiz and video that has a player, over the whole pack.
#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "rig/Rig.h"

namespace {

using testing::IsEmpty;

constexpr Seconds kMonkeyTime = 40;
constexpr int kMonkeyPlays = 6;

std::vector<std::string> playerNames() {
    std::vector<std::string> names;
    for (const auto& [name, player] : Player::all()) names.push_back(name);
    return names;
}

// The analytics are told of each play that ends; the last argument is whether it was completed.
int completions(Rig& rig) {
    return std::ranges::count_if(rig.journal().hostCalls("logFirebaseEvent_playGame"),
                                 [](const Json::Value& args) { return args[4].asBool(); });
}

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    void winEveryLevel(Manner manner, RigOptions options) {
        Rig rig(std::move(options));
        const auto& endsAsQuit = Player::all().at(GetParam()).endsAsQuit;
        const auto levels = playableLevels().at(GetParam());
        ASSERT_FALSE(levels.empty());
        for (const PlayableLevel& level : levels) {
            SCOPED_TRACE(fmt::format("level {} {}", level.level, level.parameter));
            rig.journal().clear();
            rig.launch(GetParam(), level.level, level.parameter);
            ASSERT_NO_THROW(rig.play(manner));
            EXPECT_EQ(completions(rig), endsAsQuit && endsAsQuit(level) ? 0 : 1);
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

TEST_P(EveryGame, SurvivesRandomTouchesAndCanStillBeLeft) {
    Rig rig({.width = 1200, .height = 900, .seed = 3});
    const auto levels = playableLevels().at(GetParam());
    for (int play = 0; play < kMonkeyPlays; ++play) {
        const PlayableLevel& level = levels.at(play * (levels.size() - 1) / (kMonkeyPlays - 1));
        SCOPED_TRACE(fmt::format("level {} {}", level.level, level.parameter));
        rig.journal().clear();
        rig.start(GetParam(), level.level, level.parameter);
        rig.monkey(kMonkeyTime, [] { return stage().depth() == 1; });
        ASSERT_NO_THROW(rig.leavePlay());
        EXPECT_EQ(stage().depth(), 1);
        EXPECT_LE(completions(rig), 1);
        EXPECT_FALSE(rig.isPlaying());
    }
    EXPECT_THAT(rig.complaints(), IsEmpty());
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

// What holds for every game, book, quiz and video that has a player, over the whole pack.
#include <gmock/gmock.h>

#include "engine/SpriteFrame.h"
#include "plays/Referee.h"
#include "rig/Rig.h"

namespace {

using testing::IsEmpty;

constexpr Seconds kGoneTime = 1;  // for a scene that is left to fade out and go

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    void winEveryLevel(Manner manner, RigOptions options) {
        Referee referee;
        Rig rig(referee.watch(std::move(options)));
        rig.waitForTitle();
        const std::size_t sheetsAtTitle = frameCache().sheetCount();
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

        // Once the last play is gone, the title holds no more sheets than it did before the first.
        // A play that ends the app leaves a title that was started afresh.
        if (Player::all().at(GetParam()).endsTheApp) return;
        rig.wait(kGoneTime);
        EXPECT_LE(frameCache().sheetCount(), sheetsAtTitle) << "the game's sprite sheets are kept";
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

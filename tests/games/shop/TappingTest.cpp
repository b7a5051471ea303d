#include <gmock/gmock.h>

#include "games/shop/TappingPlayer.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace tapping_player;
using testing::ElementsAre;
using testing::SizeIs;

struct Tapping : Rig {
    explicit Tapping(int level) { startAfresh("Tapping", level); }

    TappingScene& game() { return waitFor<TappingScene>(); }
    std::vector<std::string> answers() { return journal().recordLines("game_Peek_Answer"); }
};

TEST(Tapping, EachCountedTapIsRecordedAndTheTenthFliesTheBalloon) {
    Tapping tapping(1);
    TappingScene& game = tapping.game();
    tapping.waitUntil([&] { return tappable(game) != nullptr; }, "the balloon");
    TappingBalloon& balloon = *game.balloons().front();
    const Rect box = balloon.touchRect;
    tapping.tap(balloon.toWorld(box.origin + Vec2(box.size.width + 40, 0)));  // beside it
    EXPECT_THAT(tapping.answers(), ElementsAre());

    for (int tap = 1; tap <= 10; ++tap) {
        tapping.waitUntil([&] { return balloon.touchEnabled; }, "the spring to end");
        tapping.tap(aimAt(balloon));
        if (tap == 3) {
            tapping.tap(aimAt(balloon));  // springing still: not counted
        }
    }
    EXPECT_THAT(tapping.answers(), SizeIs(10));
    EXPECT_EQ(tapping.answers().front(),
              "game_Peek_Answer(Tapping, /Tapping/level-1-0/work-0, 1, 10)");
    EXPECT_EQ(tapping.answers().back(),
              "game_Peek_Answer(Tapping, /Tapping/level-1-0/work-0, 10, 10)");
    EXPECT_EQ(game.flownCount(), 1);
    EXPECT_TRUE(game.balloons().empty());
    tapping.wait(1);
    ASSERT_THAT(game.balloons(), SizeIs(1));
    EXPECT_EQ(game.balloons().front()->balloonId, 1);
}

TEST(Tapping, AFadedBubbleIsReplacedUncounted) {
    Tapping tapping(3);
    TappingScene& game = tapping.game();
    EXPECT_THAT(game.balloons(), SizeIs(6));
    tapping.wait(12);  // every first bubble has faded
    EXPECT_EQ(game.flownCount(), 0);
    EXPECT_THAT(tapping.answers(), ElementsAre());
    std::set<int> ids;
    for (const TappingBalloon* bubble : game.balloons()) ids.insert(bubble->balloonId);
    EXPECT_THAT(ids, SizeIs(6));
    EXPECT_GE(*ids.begin(), 6);

    tapping.waitUntil([&] { return tappable(game) != nullptr; }, "a bubble");
    const TappingBalloon& bubble = *tappable(game);
    const int id = bubble.balloonId;
    tapping.tap(aimAt(bubble));
    EXPECT_EQ(game.flownCount(), 1);
    EXPECT_EQ(tapping.answers().back(),
              fmt::format("game_Peek_Answer(Tapping, /Tapping/level-3-0/work-{}, 1, 1)", id));
}

TEST(Tapping, ALevelBeyondTheThreePlacesNothing) {
    Tapping tapping(4);
    tapping.wait(2);
    EXPECT_THAT(tapping.game().balloons(), ElementsAre());
    tapping.backOut();
    EXPECT_FALSE(tapping.isPlaying());
}

}  // namespace

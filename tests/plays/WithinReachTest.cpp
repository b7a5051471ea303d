// At the start of every level of every game, at the three window shapes that the school is looked
// at in, no text and nothing to be touched lies outside the window, or under the back arrow or the
// progress dots: nor any of the pieces that its player says a child must see.
#include <gmock/gmock.h>

#include "plays/Exceptions.h"

namespace {

constexpr Seconds kStillTime = 1;        // longer than the pauses between the steps of an entrance
constexpr Seconds kLongestEntrance = 8;  // after which what still moves is taken where it is

// What fails on the main line today, until the game's layout is mended. Whoever mends a game's
// layout takes its lines out; a line that no longer fails fails the test. None today; a vector, so
// that the list may be empty.
const std::vector<KnownFailure> kKnownFailures{};

class WithinReach : public testing::TestWithParam<std::tuple<std::string, WindowShape>> {
protected:
    void SetUp() override {
        rig.emplace(RigOptions{.width = shape().width, .height = shape().height});
        rig->waitForTitle();
        const Player::Description& player = Player::all().at(game());
        lookAlsoFor(player.piecesToSee, player.picturesThatRead);
    }

    void TearDown() override {
        lookAlsoFor({}, {});
        rig.reset();
        EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked";
    }

    const std::string& game() const { return std::get<0>(GetParam()); }
    const WindowShape& shape() const { return std::get<1>(GetParam()); }

    std::optional<Rig> rig;
};

TEST_P(WithinReach, AtTheStartOfEveryLevel) {
    Ledger ledger(game(), shape(), kFromTheStart, kKnownFailures);
    const std::vector<PlayableLevel> levels = playableLevels().at(game());
    for (const PlayableLevel& level : levels) {
        const std::string name = levelName(level);
        rig->launch(game(), level.level, level.parameter);
        rig->waitForGame();
        waitForRest(*rig, kStillTime, kLongestEntrance);
        if (!takesTouchesNow() && !isPlayedWithoutTouches(game())) {
            ADD_FAILURE() << game() << " level " << name << " at " << shapeName(shape())
                          << " takes no touches at its start";
        }
        for (const Finding& finding : outOfReach()) ledger.judge(name, "at the start", finding);
        rig->leavePlay();
    }
    ledger.expectEachUsed();
}

INSTANTIATE_TEST_SUITE_P(Pack, WithinReach,
                         testing::Combine(testing::ValuesIn(gamesWithPlayers()),
                                          testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    shapeName(std::get<1>(info.param));
                         });

}  // namespace

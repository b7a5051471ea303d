/*
 * Checks what finishing a day brings: coins, stored progress and a celebration that ends by
 * leaving the board. The rewards are tested as a table against rewardFor; the other tests drive
 * the game board, setting the cleared games as if they had been played and then coming back to it.
 * Coins are counted twice, in the stored sum, which rises at once, and in the coin tab, which
 * follows during the celebration.
 */
#include "core/CurriculumManager.h"
#include "engine/Store.h"
#include "menus/BoardRig.h"
#include "menus/common/Bird.h"
#include "toolkit/CoinTab.h"

using namespace testing;
using enum PretestProgressType;

namespace {

// The board is still there 0.3 seconds before this time is up and gone soon after it.
constexpr Seconds kSequenceTime = 5.4f;

// One day of each kind, in order: ordinary games, a MiniTest and a PostTest.
const Texts kDays = {"Counting 2 -, Counting 3 -, Counting 4 -", "EggQuizMath 0 MiniTest_5",
                     "EggQuizMath 0 PostTest_5"};

TEST(DayClear, EachKindOfDayHasItsReward) {
    // The defaults stand for an ordinary day that is not cleared, so a row names only what
    // differs.
    struct Case {
        int level;
        int day;
        int coins;
        PretestProgressType placement = Unlocked;
        int specialProgress = 0;
        bool isCleared = false;
    };
    BoardRig rig({.days = kDays});
    // A copy, so that the level number can be changed for each row without touching the manager's
    // curriculum.
    LevelCurriculum level = *CurriculumManager::getInstance().findCurriculum(rig.id);
    // Level 5 pays 3, 8 and 10 for the three kinds of day. A passed placement raises day 3 of
    // level 1 to 100 and day 1 of level 4 to 200, but leaves level 5 at 3. In level 10, day 1 pays
    // 3 at a progress of 2, 20 at 3, and 10 once it has been cleared.
    for (const Case& each : std::vector<Case>{{5, 1, 3},
                                              {5, 2, 8},
                                              {5, 3, 10},
                                              {1, 3, 100, Passed},
                                              {4, 1, 200, Passed},
                                              {5, 1, 3, Passed},
                                              {5, 1, 3, Unlocked, 3},
                                              {10, 1, 3, Unlocked, 2},
                                              {10, 1, 20, Unlocked, 3},
                                              {10, 1, 10, Unlocked, 3, true},
                                              {10, 3, 200, Unlocked, 1},
                                              {10, 3, 10, Unlocked, 1, true}}) {
        level.levelNumber = each.level;
        rig.user.placement = each.placement;
        // Defaults are written as well, so nothing an earlier row stored for the same day reaches
        // this one.
        rig.user.setSpecialCourseCurrentProgress(rig.id, each.day, each.specialProgress);
        rig.user.setDayCleared(rig.id, each.day, each.isCleared);
        const DayReward reward = rewardFor(level, each.day);
        EXPECT_EQ(reward.coins, each.coins) << each.level << " " << each.day;
        // The amount alone does not decide: level 4 also pays 200, yet without the bonus.
        EXPECT_EQ(reward.levelBonus, each.level == 10 && each.coins == 200);
    }
}

TEST(DayClear, ACompletedDayIsStoredAndPaidAtOnceAndThenCelebrated) {
    BoardRig rig({.days = kDays, .course = 'M'});
    const GameSelectScene& board = rig.openGameBoard(1);
    // Game 1 of the three is missing, so coming back must not clear the day.
    rig.user.clearedGames = {0, 2};
    rig.comeBack();
    EXPECT_FALSE(rig.user.isDayCleared(rig.id, 1));

    rig.user.clearedGames = {0, 1, 2};
    rig.comeBack();
    EXPECT_TRUE(store::getBool("child_dayCleared_en-US_M_5_1"));
    EXPECT_TRUE(store::getBool("child_FPEnable_en-US_M_11"));
    EXPECT_EQ(rig.coins(), 3);
    EXPECT_EQ(CoinTab::_numCoin(), 0);

    const float widthBefore = find<Bird>()->boundingBox().size.width;
    // Neither leaving nor tapping a game may cut the celebration short: no game_Begin appears
    // among the records below.
    rig.back();
    rig.tap(board.gameButtons()[0]);
    rig.wait(kSequenceTime - 0.3f);
    EXPECT_GT(find<Bird>()->boundingBox().size.width, widthBefore);
    EXPECT_FALSE(findNamed("gameCoinCover"));
    EXPECT_EQ(CoinTab::_numCoin(), 3);
    EXPECT_EQ(rig.timesHeard("SFX_Jump"), 3);
    rig.wait(1);
    EXPECT_TRUE(rig.showsNoBoard());
    EXPECT_THAT(rig.journal().recordLines(),
                ElementsAre("starStat_UpdateStarInVorVinSchool(0, 3)",
                            "dailyGameChoice_End_Complete(en-US_M_5, 1)"));

    // The day is already stored as cleared, so coming back to it a second time pays nothing more.
    rig.openGameBoard(1);
    rig.comeBack();
    EXPECT_EQ(rig.coins(), 3);
}

TEST(DayClear, ASpecialDayWithoutGamesIsClearedOnceHoweverOftenTheDeveloperPresses) {
    BoardRig rig({.days = {"", ""}, .number = 10});
    rig.user.debugMode = true;
    rig.openGameBoard(1);
    rig.tapText("Clear One Game");
    rig.tapText("Clear One Game");
    // Long enough for a second celebration, had the second press started one; 20 coins are one
    // reward.
    rig.wait(2 * kSequenceTime);
    EXPECT_EQ(rig.coins(), 20);
    EXPECT_TRUE(rig.showsNoBoard());
}

TEST(DayClear, AFailedPlacementSendsTheChildBackToTheFirstDay) {
    BoardRig rig({.days = kDays, .number = 2});
    rig.user.placement = Failed;
    rig.user.setCurrentDay(rig.id, 3);
    rig.openGameBoard(3);
    rig.comeBack();
    EXPECT_EQ(find<Bird>()->status(), Bird::BirdStatus::Egg);
    // The egg is shown for a while before the board closes. Both the stored day and the selected
    // day go back to 1, and no completion is recorded.
    rig.wait(1.6f);
    EXPECT_TRUE(rig.showsNoBoard());
    EXPECT_EQ(rig.user.getCurrentDay(rig.id), 1);
    EXPECT_EQ(rig.user.selectedDay, 1);
    EXPECT_THAT(rig.journal().records(), IsEmpty());
}

TEST(DayClear, ClearingAQuizDayByHandPassesItsPlacement) {
    BoardRig rig({.days = kDays, .number = 2});
    rig.user.placement = Required;
    rig.user.debugMode = true;
    // The placement is stored under the level's own key: 0 after the quiz of day 2, 1 after that
    // of day 3.
    for (const auto& [day, stored] : {std::pair{2, 0}, {3, 1}}) {
        rig.openGameBoard(day);
        rig.tapText("Clear All Game");
        EXPECT_EQ(store::getInt("childpretest_progress_en-US_L_2"), stored);
    }
}

}  // namespace

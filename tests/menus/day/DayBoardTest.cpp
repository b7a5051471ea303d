/*
 * Opens the board of days for a level made up in the rig's options and checks which days are
 * current, open, crowned or celebrated. A test clears days through rig.user, opens the board, then
 * taps a day and goes back. That return is where the board sees whether the day has been cleared,
 * and then celebrates and moves on. Pictures of badges, journal records and the depth of the stage
 * tell the outcome.
 */
#include "engine/Stage.h"
#include "menus/BoardRig.h"
#include "menus/common/Navigation.h"
#include "menus/day/Mango.h"
#include "toolkit/CoinTab.h"
#include "toolkit/Fonts.h"

using namespace testing;

namespace {

// Long enough for a celebration to be over, as the board leaves 1.1 seconds after the last
// fanfare.
constexpr Seconds kCelebrationTime = 2.4f;

// Without their folder, their common start and their ending.
Texts badgePictures(const DayBoard& board) {
    Texts pictures;
    // badge() gives null past the last day, which ends the loop.
    for (int day = 1; const DayBadge* badge = board.badge(day); ++day) {
        const std::string& path = badge->picture();
        // std::size counts the closing zero, so "badge" gives 6, the length of "badge_" with its
        // underscore. A path ending in badge_common_front.png thus yields common_front.
        const size_t start = path.rfind("badge_") + std::size("badge");
        pictures.push_back(path.substr(start, path.rfind('.') - start));
    }
    return pictures;
}

TEST(DayBoard, TheCurrentDayMovesPastClearedDaysAndStaysInTheLevel) {
    struct Case {
        int stored;
        std::vector<int> cleared;
        int current;
        int lastAvailable;
    };
    // Day 3 differs from the others on purpose: while it is current, day 4 is available as well.
    BoardRig rig({.days = {plainDays(1)[0], plainDays(1)[0], "Counting 2 -", plainDays(1)[0]}});
    // Stored days out of range, -2 and 9, are brought to 1 and 4. From day 1 with 1 and 3 cleared
    // the board stops at 2, the first that is not cleared. With 2, 3 and 4 cleared it stops at 4,
    // as there is no day after it.
    for (const auto& [stored, cleared, current, lastAvailable] :
         std::vector<Case>{{-2, {}, 1, 1},
                           {9, {}, 4, 4},
                           {1, {1, 3}, 2, 2},
                           {1, {1, 2}, 3, 4},
                           {2, {2, 3, 4}, 4, 4}}) {
        for (int day = 1; day <= 4; ++day) {
            // Sets each day either way, because the cases share one user and would otherwise
            // inherit cleared days.
            rig.user.setDayCleared(rig.id, day, std::ranges::count(cleared, day) > 0);
        }
        rig.user.setCurrentDay(rig.id, stored);
        const DayBoard& board = rig.openDayBoard();
        EXPECT_EQ(board.currentDay(), current) << stored;
        EXPECT_EQ(rig.user.getCurrentDay(rig.id), current);
        EXPECT_EQ(board.lastAvailableDay(), lastAvailable);
    }
}

TEST(DayBoard, BadgesShowEachDaysStateInRowsOfSeven) {
    Texts days(8, "Counting 2 -");
    // Days 1 and 6 hold a quiz and so carry a crown. Day 8 has one for being the last.
    days[0] = days[5] = "EggQuizLiteracy 0 MiniTest_5";
    BoardRig rig({.days = days});
    rig.clearDays({1});
    rig.user.setCurrentDay(rig.id, 3);
    const DayBoard& board = rig.openDayBoard();

    EXPECT_THAT(badgePictures(board),
                ElementsAre("bird7_past-gold", "bird7_past-silver", "bird7_current-silver",
                            "common_front", "common_future", "common_future_withCrown",
                            "common_future", "common_future_crown"));
    board.badge<DailyScene2::Mango>(1)->refresh();
    // The crown is a piece of its own on a past day. Day 6 still lies ahead and has its crown
    // within the badge's picture.
    const Node* crown = findPicture("past_crown", board.badge(1));
    ASSERT_TRUE(crown);
    EXPECT_THAT(crown->parent()->children(), SizeIs(1)) << "a refresh replaces it";
    EXPECT_FALSE(findPicture("past_crown", board.badge(6)));
    EXPECT_TRUE(findNamed("glow", board.badge(3)));
    EXPECT_FALSE(findNamed("glow", board.badge(2)));
    EXPECT_FALSE(find<Label>(board.badge(3))) << "the current day shows no number";
    // The other days' numbers are dark and whole, and no smaller than the least size of text.
    for (const int day : {1, 2, 4, 5, 8}) {
        const Label* number = find<Label>(board.badge(day));
        EXPECT_EQ(number->textColor(), DayBadge::kNumberColor) << day;
        EXPECT_GE(number->fontSize(), kSmallestTextSize) << day;  // in the board's units
    }
    // On the board's 2560 x 1800, the two rows stand 480 apart about the middle of the room below
    // the title, and the columns 300 apart about its middle; the eighth day alone in the middle.
    const Node& game = *board.badge(1)->parent()->parent();
    // Day 7 is the last of its row: 1280 + 3 x 300 = 2180 across, and 706 + 480 = 1186 up.
    for (const auto& [day, place] : {std::pair{7, Vec2(2180, 1186)}, {8, Vec2(1280, 706)}}) {
        const DayBadge& badge = *board.badge(day);
        const Vec2 at = game.toLocal(badge.parent()->toWorld(badge.position()));
        EXPECT_NEAR(at.x, place.x, 0.5f) << day;
        EXPECT_NEAR(at.y, place.y, 0.5f) << day;
    }
}

TEST(DayBoard, OnlyAnAvailableDayOpensAndOnlyALaterOneBecomesCurrent) {
    BoardRig rig({.days = Texts(5, "Counting 2 -")});
    rig.clearDays({1});
    const DayBoard& board = rig.openDayBoard();

    // Day 2 is current and day 3 available after it, so day 4 must do nothing when tapped.
    rig.tapDay(4);
    rig.down(0, board.badge(1)->worldBox().middle());
    EXPECT_TRUE(findNamed("pressShade"));
    // Sliding off the badge takes the shade away, and lifting the finger there does not choose the
    // day.
    rig.move(0, {1280, 600});
    EXPECT_FALSE(findNamed("pressShade"));
    rig.up(0);
    EXPECT_THAT(rig.journal().records(), IsEmpty());
    EXPECT_THAT(rig.journal().sounds(), IsEmpty());

    rig.tapDay(1);
    const Json::Value choice = rig.journal().records().back();
    EXPECT_EQ(toLine(choice),
              R"({"action":"select_day","category":"DailyScene","label":"en-US_L_5","value":1})");
    rig.goBack();
    rig.wait(kCelebrationTime);
    // Day 1 was cleared before it was opened, so the return has nothing new to celebrate, and the
    // earlier day has not become current either.
    EXPECT_EQ(rig.timesHeard("Fanfare"), 0);
    EXPECT_EQ(rig.user.getCurrentDay(rig.id), 2);

    rig.tapDay(3);
    EXPECT_EQ(rig.user.selectedDay, 3);
    EXPECT_EQ(rig.user.getCurrentDay(rig.id), 3);
}

TEST(DayBoard, ADayThatComesBackClearedIsCelebratedAndOpensTheNext) {
    BoardRig rig({.days = plainDays(3)});
    const DayBoard& board = rig.openDayBoard();
    rig.tapDay(1);
    rig.clearDays({1});
    rig.goBack();

    // The celebration has begun, and a tap during it must not open the day again.
    rig.tapDay(1);
    EXPECT_EQ(find<DayBoard>(), &board);
    EXPECT_TRUE(findPicture("freechoice_icon_new.png"));
    rig.wait(0.4f);
    // The drawer rests at -1554, so anything above that shows it in the middle of its jump.
    EXPECT_GT(find<FreeChoiceDrawer>()->position().y, -1554);  // it jumps for the new game
    rig.wait(kCelebrationTime);
    EXPECT_EQ(rig.timesHeard("Fanfare"), 1);
    EXPECT_THAT(badgePictures(board),
                ElementsAre("bird7_past-gold", "bird7_current-silver", "common_future_crown"));
    rig.tapDay(2);
    EXPECT_EQ(rig.sceneName(), "GameSelectScene");
}

TEST(DayBoard, TheDevelopersButtonsClearTheLevelWhichThenOpensOnItsFreeChoice) {
    BoardRig rig({.days = plainDays(3)});
    rig.openDayBoard();
    EXPECT_FALSE(findText("ClearLast"));
    rig.goBack();

    // The buttons appear on a board opened in debug mode; the one opened before had none.
    rig.user.debugMode = true;
    rig.openDayBoard();
    rig.tapText("Clear All but Last");
    rig.settle();
    EXPECT_TRUE(rig.showsNoBoard());
    // Clearing all but the last day leaves the level unfinished, so the board's end is recorded as
    // a quit. Clearing the last day further down makes it complete.
    EXPECT_THAT(rig.journal().recordLines(), ElementsAre("dayChoice_End_Quit(en-US_L_5)"));
    EXPECT_EQ(rig.user.numDayCleared(rig.id), 2);

    rig.openDayBoard();
    rig.tapDay(3);
    rig.goBack();
    rig.journal().clear();
    rig.tapText("ClearLast");
    rig.wait(kCelebrationTime);
    EXPECT_TRUE(rig.showsNoBoard());
    EXPECT_THAT(rig.journal().recordLines(), ElementsAre("dayChoice_End_Complete(en-US_L_5)"));

    rig.settle();
    EXPECT_EQ(badgePictures(rig.openDayBoard()).back(), "bird7_current-gold_withCrown");
    // With the whole level cleared, the drawer stands pulled out at the origin from the start.
    EXPECT_EQ(find<FreeChoiceDrawer>()->position(), Vec2());
}

TEST(DayBoard, RebuildingInMidCelebrationLeavesItTouchable) {
    BoardRig rig({.days = plainDays(3)});
    rig.user.debugMode = true;
    rig.openDayBoard();
    rig.tapDay(1);
    rig.clearDays({1});
    rig.goBack();
    // Pressed while day 1 is still being celebrated, this rebuilds the board. The drawer and the
    // badge must both respond afterwards, so touches may not stay blocked by the celebration that
    // was cut short.
    rig.tapText("ClearLast");
    rig.wait(kCelebrationTime);
    rig.toggleDrawer();
    rig.tapDay(1);
    EXPECT_EQ(rig.sceneName(), "GameSelectScene");
}

TEST(DayBoard, LeavingAsTheLastCelebrationEndsPopsOnlyTheBoard) {
    BoardRig rig({.days = plainDays(1)});
    rig.user.debugMode = true;
    rig.openDayBoard();
    rig.tapDay(1);
    rig.goBack();
    // Counted with the board on top, so one less at the end means that the board went and the
    // scene below it stayed.
    const auto depth = stage().depth();
    rig.tapText("ClearLast");
    rig.waitUntil([&] { return rig.timesHeard("Fanfare") == 1; }, "the fanfare");
    rig.wait(0.9f);  // of 1.1, after which the board would leave by itself
    ASSERT_EQ(stage().depth(), depth);
    // The player leaves 0.2 seconds before the board would go by itself. If its own exit still
    // ran, a second scene would be popped.
    rig.goBack();
    rig.wait(kCelebrationTime);
    EXPECT_EQ(stage().depth(), depth - 1);
}

TEST(DayBoard, TheSpecialCourseHasMoneyBagsAndNeitherFreeChoiceNorANextDay) {
    BoardRig rig({.days = Texts(3, "Counting 2 -"), .number = 10, .course = 'M'});
    rig.clearDays({1});
    const DayBoard& board = rig.openDayBoard();
    EXPECT_THAT(badgePictures(board),
                ElementsAre("small-money-bag_01", "large-money-bag_math_01", "future"));
    EXPECT_EQ(board.lastAvailableDay(), 2);
    rig.waitUntil([&] { return badgePictures(board)[1].ends_with("_04"); }, "the bag to jingle");

    // Taps low on the board, where an ordinary level has its drawer, and expects no record of it.
    rig.tap({1280, 60});
    rig.down(0, board.badge(1)->worldBox().middle());
    // A money bag that has been emptied cannot be pressed again, unlike the cleared day of an
    // ordinary level.
    EXPECT_FALSE(findNamed("pressShade"));
    rig.cancel(0);
    EXPECT_THAT(rig.journal().records(), IsEmpty());

    // The host's coins change while the board is away, and the tab has to show the new number on
    // the return.
    rig.host().coins["child"] = 20;
    rig.comeBack();
    EXPECT_EQ(CoinTab::_numCoin(), 20);
}

TEST(DayBoard, AnUnknownLevelShowsTheErrorScreen) {
    BoardRig rig({.days = plainDays(1)});
    // The made-up curriculum has no level 77. The Error screen takes the place of the board, and
    // going back must not uncover a half-built one.
    pushDayBoard("en-US_L_77");
    rig.settle();
    EXPECT_TRUE(rig.showsErrorScreen());
    rig.goBack();
    EXPECT_TRUE(rig.showsNoBoard());
}

}  // namespace

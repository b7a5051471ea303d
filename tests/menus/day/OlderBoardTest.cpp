/*
 * Drives the DailyScene board, where a row of mangoes shows the state of each day and the start
 * button or the bird begins the current one. The tests put the current day, the cleared days and
 * the cleared games into the rig's user first, and open the board afterwards. What the board made
 * of them is read from the statuses, the texts, the strip's position and the journal.
 */
#include "menus/BoardRig.h"
#include "menus/common/Bird.h"
#include "menus/day/FreeChoicePopup.h"
#include "menus/day/OlderMango.h"
#include "menus/day/StartButton.h"

using namespace testing;
using enum DailyScene::Mango::Status;

namespace {

// Waited after the return from a cleared day, before the statuses are read.
constexpr Seconds kCelebrationTime = 3;

// Keeps the order in which the mangoes are found, which the expectations take as the order of the
// days.
std::vector<DailyScene::Mango::Status> statuses() {
    std::vector<DailyScene::Mango::Status> found;
    for (const auto* mango : findAll<DailyScene::Mango>()) found.push_back(mango->status());
    return found;
}

TEST(OlderBoard, NamesTheDayInEnglishOrSwahili) {
    EXPECT_EQ(StartButton::textFor(12, "en"), "Day 12");
    EXPECT_EQ(StartButton::textFor(2, "sw"), "Siku ya pili");
    // "hi" gets the Swahili text too. The second and third day are written as words, the fourth as
    // a digit.
    EXPECT_EQ(StartButton::textFor(3, "hi"), "Siku ya tatu");
    EXPECT_EQ(StartButton::textFor(4, "sw"), "Siku ya 4");
}

TEST(OlderBoard, FromBeyondTheLastDayItReturnsToTheFirstThatIsNotCleared) {
    BoardRig rig({.days = plainDays(13)});
    // Day 13 is the last and already cleared, so there is no next day to go to. The search starts
    // at the front, passes day 1 and stops at 2; the cleared day 4 plays no part.
    rig.clearDays({1, 4, 13});
    rig.user.setCurrentDay(rig.id, 13);
    const DailyScene& board = rig.openDayBoard<DailyScene>();

    EXPECT_EQ(rig.user.getCurrentDay(rig.id), 2);
    EXPECT_EQ(board.lastAvailableDay(), 13);
    EXPECT_TRUE(findText("Day 2"));
    EXPECT_EQ(board.badge(12)->position(), Vec2(1107, 888));
    EXPECT_EQ(board.badge(13)->position(), Vec2(105, 664));
}

TEST(OlderBoard, ADayWithOneGameLeftOpensTheNextButNotBeyondTheLastDay) {
    BoardRig rig({.days = plainDays(2)});
    // Cleared games are indexes into the stored day, which has two. With none cleared, day 1 is
    // the limit; with game 0 cleared one is left and day 2 opens; on day 2 the same rule finds no
    // day 3 and stays at 2.
    for (const auto& [stored, clearedGames, lastAvailable] :
         {std::tuple{1, std::set<int>{}, 1}, {1, {0}, 2}, {2, {1}, 2}}) {
        rig.user.setCurrentDay(rig.id, stored);
        rig.user.clearedGames = clearedGames;
        EXPECT_EQ(rig.openDayBoard<DailyScene>().lastAvailableDay(), lastAvailable) << stored;
        rig.goBack();
    }
}

TEST(OlderBoard, TheButtonAndTheCreatureStartEachDayUntilTheLevelIsCleared) {
    BoardRig rig({.days = plainDays(2)});
    rig.openDayBoard<DailyScene>();
    EXPECT_THAT(statuses(), ElementsAre(Active, Unavailable));
    // Goes through one whole day: start it, clear it while the board is covered, return and sit
    // through the celebration. A failed ASSERT leaves only this lambda, not the test that calls
    // it.
    const auto playDay = [&](const Node* starter, int day) {
        rig.tap(starter);
        rig.settle();
        ASSERT_EQ(rig.sceneName(), "GameSelectScene");
        EXPECT_EQ(rig.journal().records().back()["value"].asInt(), day);
        EXPECT_THAT(find<GameSelectScene>()->gameButtons(), SizeIs(2)) << "the day's games";
        rig.clearDays({day});
        rig.goBack();
        rig.wait(kCelebrationTime);
    };

    playDay(find<StartButton>(), 1);
    EXPECT_THAT(statuses(), ElementsAre(Done, Active));
    EXPECT_TRUE(findText("Day 2"));
    EXPECT_TRUE(findPicture("circleicon_new.png"));
    // The origin is the strip's open position, so the first cleared day has slid it out.
    EXPECT_EQ(find<FreeChoiceDrawer>()->position(), Vec2());

    playDay(find<Bird>(), 2);
    EXPECT_TRUE(rig.showsNoBoard());
    EXPECT_EQ(rig.journal().recordLines().back(), "dayChoice_End_Complete(en-US_L_5)");

    // The current day is now one past the last, so neither starter has a day to begin. Earlier
    // steps left records, so the empty list below also relies on the journal starting afresh with
    // this board.
    EXPECT_EQ(rig.openDayBoard<DailyScene>().currentDay(), 3);
    EXPECT_THAT(statuses(), ElementsAre(Done, Done));
    rig.tap(find<StartButton>());
    rig.tap(find<Bird>());
    EXPECT_THAT(rig.journal().records(), IsEmpty());
}

TEST(OlderBoard, ItsStripStartsAGameWithoutASound) {
    BoardRig rig({.days = {"Counting 2 -", "LetterTrace 1 -"}});
    rig.clearDays({1});
    rig.openDayBoard<DailyScene>();

    rig.tap(findNamed("LetterTrace"));
    rig.toggleDrawer();
    EXPECT_EQ(find<FreeChoiceDrawer>()->position(), Vec2(0, -250));
    // Closes the strip 0.1 seconds after opening it, while the first slide may still be running.
    // It must end at exactly -250, not at an offset summed from two unfinished slides.
    for (const bool open : {true, false}) {
        find<DailyScene>()->showChoiceTab(open);
        rig.wait(0.1f);
    }
    rig.wait(1);
    EXPECT_EQ(find<FreeChoiceDrawer>()->position(), Vec2(0, -250)) << "slides do not add up";

    // A rebuild forgets that the strip is open, so the next touch opens it again.
    find<DailyScene>()->showChoiceTab(true);
    rig.wait(1);
    find<DailyScene>()->setupFreechoiceTab();
    EXPECT_TRUE(findPicture("arrow_up"));
    rig.journal().clear();
    rig.toggleDrawer();
    EXPECT_EQ(find<FreeChoiceDrawer>()->position(), Vec2());
    rig.tap(findNamed("Counting"));
    rig.wait(1);
    EXPECT_THAT(rig.journal().sounds(), IsEmpty());
    EXPECT_THAT(rig.journal().spoken(), IsEmpty());

    const FreeChoicePopup& popup = *find<FreeChoicePopup>();
    // Level 2 is touched first and is the only one to start. The choice is recorded before the
    // game begins.
    rig.tapBoth(*popup.child(2), *popup.child(1));
    EXPECT_THAT(
        rig.journal().recordLines(),
        ElementsAre("dayChoice_OpenFreeChoiceMenu()",
                    "dayChoice_OpenFreeChoiceLevelPopup(Counting, 2, 2)",
                    "dayChoice_ChooseFreeChoiceGame(Counting, 2)", "game_Begin(Counting, 2, )"));
}

}  // namespace

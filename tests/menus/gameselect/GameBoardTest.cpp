/*
 * Drives the board on which a child picks one of the day's games. The tests choose a day and set
 * the user's progress, open the board with openGameBoard and look at its buttons by index, in the
 * order of the day's entries. Taps are judged by the records they leave and covers by their node
 * names. The special course, level number 10 here, counts games played and does not go by which
 * ones were cleared.
 */
#include "engine/Stage.h"
#include "menus/BoardRig.h"
#include "menus/common/Bird.h"
#include "menus/common/Scenery.h"
#include "rig/WindowShapes.h"

using namespace testing;

namespace {

// std::size of the literal counts its terminating zero, so it gives 6, the length of "icons/":
// "icons/book_icon_cat.png" becomes "book_icon_cat.png". A shorter path would make substr throw.
Texts iconsOn(const GameSelectScene& board) {
    Texts icons;
    for (const GameButton* button : board.gameButtons()) {
        icons.push_back(button->normalPicture().substr(std::size("icons")));
    }
    return icons;
}

TEST(GameBoard, EachKindOfEntryHasItsIcon) {
    BoardRig rig({.days = {"Book 0 en_cat, BookWithQuiz 0 en_cat, Book 0 cat, Book 0 en_none, "
                           "Video 0 count_to_five.mp4, Video 0 other, EggQuizMath 0 MiniTest_1, "
                           "Comprehension 1 en_cat, Counting 7 -"}},
                 {.hidden = {"icons/game_icon_Comprehension.png"}});
    const GameSelectScene& board = rig.openGameBoard(1);

    // An entry whose parameter has no picture falls back to the icon of its game, as "Book 0
    // en_none" and "Video 0 other" do. Comprehension's own icon is hidden, so it gets a bare frame
    // and its name as a title.
    EXPECT_THAT(iconsOn(board),
                ElementsAre("book_icon_cat.png", "bookquiz_icon_cat.png", "game_icon_Book.png",
                            "game_icon_Book.png", "count_to_five.png", "game_icon_Video.png",
                            "game_icon_EggQuiz_MiddleTest.png", "gameicon_frame_shadow.png",
                            "game_icon_Counting.png"));
    const auto& buttons = board.gameButtons();
    EXPECT_TRUE(findPicture("frame_EggQuiz", buttons[6]));
    EXPECT_EQ(buttons[7]->title(), "Comprehension");
    // The index is raised before it is used, so the centres run 256, 512 and so on up to 2304 for
    // the ninth. Only Counting shows a level.
    for (int index = 0; GameButton * button : buttons) {
        EXPECT_EQ(findNamed("gameLevel", button) != nullptr, button->name() == "Counting");
        EXPECT_LT(button->position().distance({256 * ++index, 190}), 0.1f);
    }
    EXPECT_TRUE(findText("7", buttons[8]));
}

TEST(GameBoard, TwoTapsStartOneGameAndTheEggsFlyAgainOnlyForAnotherDay) {
    BoardRig rig({.days = plainDays(2)});
    // Day 9 lies past the two days of this level; the record below names day 2, the last one.
    const GameSelectScene& board = rig.openGameBoard(9);
    // Button 1 is touched first, and both records belong to it alone.
    rig.tapBoth(*board.gameButtons()[1], *board.gameButtons()[0]);
    EXPECT_THAT(rig.journal().recordLines(),
                ElementsAre("dailyGameChoice_ChooseDailyGame(en-US_L_5, 2, 1)",
                            "game_Begin(Counting, 3, )"));
    rig.waitForGame();
    rig.goBack();
    // Gives the eggs time to land if they were to fly again; coming back to the same day they do
    // not, and the music is not started a second time.
    rig.wait(2);
    EXPECT_EQ(rig.timesHeard("BounceLand"), 0);
    EXPECT_EQ(rig.timesHeard("BGM1_TitleScreen"), 1);

    // The selected day is compared on the way back, so it has to change before comeBack.
    rig.user.selectedDay = 1;
    rig.comeBack();
    rig.wait(2);
    EXPECT_EQ(rig.timesHeard("BounceLand"), 1);
}

TEST(GameBoard, ACancelledTouchTakesItsShadeAwayAndStartsNothing) {
    BoardRig rig({.days = plainDays(1)});
    // Finger 0 goes down and stays there. The shade belongs to the touch, and only a completed tap
    // would start the game.
    rig.down(0, rig.openGameBoard(1).gameButtons()[0]->worldBox().middle());
    EXPECT_TRUE(findNamed("gameIconCover"));
    rig.cancel(0);
    EXPECT_FALSE(findNamed("gameIconCover"));
    EXPECT_THAT(rig.journal().records(), IsEmpty());
}

TEST(GameBoard, AClearedGameIsCoveredAndWaitsForItsDay) {
    BoardRig rig({.days = plainDays(1)});
    // The game is done but its day is not: it is covered, hides its level and ignores taps.
    rig.user.clearedGames = {0};
    GameButton* button = rig.openGameBoard(1).gameButtons()[0];
    EXPECT_TRUE(findNamed("gameCompleteCover", button));
    EXPECT_TRUE(findNamed("gameCoinCover", button));
    EXPECT_FALSE(findNamed("gameLevel", button));
    rig.tap(button);
    EXPECT_THAT(rig.journal().records(), IsEmpty());

    rig.clearDays({1});
    // The second board has buttons of its own, so the pointer is fetched again. With the day
    // cleared, the coin cover is gone and the game can be replayed.
    button = rig.openGameBoard(1).gameButtons()[0];
    EXPECT_FALSE(findNamed("gameCoinCover", button));
    rig.tap(button);
    EXPECT_THAT(rig.journal().records("game_Begin"), SizeIs(1));
}

TEST(GameBoard, TheSpecialCourseLocksNothingAndAFullDayStartsOver) {
    BoardRig rig({.days = {"Counting 2 -, EggQuizMath 0 specialtest_1"}, .number = 10});
    const auto progress = [&] { return rig.user.getSpecialCourseCurrentProgress(rig.id, 1); };
    rig.user.debugMode = true;
    rig.user.clearedGames = {0};
    // Two games played fill this day of two, so opening the board sets the count back to 0. The
    // cleared game 0 puts no cover on any button either.
    rig.user.setSpecialCourseCurrentProgress(rig.id, 1, 2);
    const GameSelectScene& board = rig.openGameBoard(1);
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(iconsOn(board)[1], "game_icon_sc-test.png");
    EXPECT_FALSE(findNamed("gameBlockCover") || findNamed("gameCoinCover"));

    rig.tap(board.gameButtons()[0]);
    rig.play();
    EXPECT_EQ(progress(), 1);
    // The count is not capped at the day's length: 1 goes to 3. Clearing all sets it to 2, the
    // number of games, and still does not clear the day.
    rig.tapText("Clear One Game");
    rig.tapText("Clear One Game");
    EXPECT_EQ(progress(), 3);
    rig.tapText("Clear All Game");
    EXPECT_EQ(progress(), 2);
    EXPECT_FALSE(rig.user.isDayCleared(rig.id, 1));
}

TEST(GameBoard, TheDebugPanelLeavesTheCoinTabAndTheSignClearInEveryShapeOfWindow) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        BoardRig rig({.days = plainDays(1)}, {.width = width, .height = height});
        rig.user.debugMode = true;
        rig.openGameBoard(1);
        // The coin is joined to its background so that the box covers both, even where one reaches
        // past the other.
        const Rect tab = findPicture("daily_coinstatus_bg")
                             ->worldBox()
                             .united(findPicture("daily_coinstatus_coin")->worldBox());
        // The sign carries one of two course panels, so whichever is present is taken.
        Node* course =
            findPicture("panel_english") ? findPicture("panel_english") : findPicture("panel_math");
        const Rect sign = course->worldBox().united(findPicture("panel_day")->worldBox());
        for (const char* title : {"Clear One Game", "Clear All Game"}) {
            const Rect button = findText(title)->worldBox();
            EXPECT_FALSE(button.intersects(tab)) << title;
            EXPECT_FALSE(button.intersects(sign)) << title;
            // A button pushed aside to avoid the others must not leave the scene on the right.
            EXPECT_LE(button.maxX(), stage().runningScene()->width()) << title;
        }
    }
}

TEST(GameBoard, OnAWideScreenTheFieldGrowsAndTheLeavesKeepTheirInset) {
    BoardRig rig({.days = plainDays(1)}, {.width = 1600});
    rig.openGameBoard(1);
    const Scenery& field = *find<Scenery>();
    // Compared exactly, which is sound for 1.25 since a float holds it without rounding.
    EXPECT_EQ(field.scale(), 1.25f);
    EXPECT_EQ(findPicture("main_leaves_left")->parent()->contentSize(), Size(2048, 1440));
    EXPECT_EQ(findPicture("main_leaves_left")->worldBox().minX(), 320);
}

TEST(GameBoard, WithoutADayOrALevelItIsEmptyAndCanBeLeft) {
    BoardRig rig({.days = plainDays(1)});
    EXPECT_THAT(rig.openGameBoard(0).gameButtons(), IsEmpty());
    rig.goBack();

    // No curriculum has this level. The board then opens without buttons, gets no bird even after
    // coming back, and can still be left.
    rig.user.setCurrentLevelID("en-US_L_77");
    EXPECT_THAT(rig.openGameBoard(1).gameButtons(), IsEmpty());
    rig.comeBack();
    EXPECT_FALSE(find<Bird>());
    rig.goBack();
    EXPECT_TRUE(rig.showsNoBoard());
}

}  // namespace

// A child's whole way through the menus, by touch alone.
#include "engine/Store.h"
#include "menus/BoardRig.h"
#include "toolkit/CoinTab.h"
#include "toolkit/PopupBase.h"
#include "toolkit/ZaveDorovuBackButton.h"

using namespace testing;

namespace {

constexpr Seconds kLongestAnimation = 6;

// The one level has two days, the second with two games. The guides are not skipped, so the walk
// passes through them as a new child would.
struct Walk : MenuRig {
    Walk()
        : MenuRig(
              withLevel({.days = {"Counting 2 -", "Counting 3 -, Counting 4 -"}, .number = 0})) {}

    // Has to start at the title with level 0 in the literacy course. The reference is good only
    // while the board is alive, so look it up again after the board has been left.
    DailyScene2& walkToDayBoard() {
        sitThroughIntro();
        enterCourse('L');
        wait(kLongestAnimation);  // the guide zooms in on the first creature
        tapCreature(0);
        DailyScene2& board = waitFor<DailyScene2>();
        settle();
        return board;
    }

    // Presses the button drawn in the scene, unlike goBack(), which calls the rig's back().
    void tapBack() {
        tap(find<ZaveDorovuBackButton>());
        settle();
    }

    // Without the game's answers, and with "*" for how long a play took.
    Texts menuRecords() {
        Texts lines;
        for (std::string line : journal().recordLines()) {
            if (line.starts_with("game_Peek_Answer")) continue;
            if (line.starts_with("game_End")) {
                // The duration is the third value, so it begins just after the second ", ". In
                // "game_End_Complete(Counting, 4, 12.5, 1)" it ends at the next comma, and in
                // "game_End_Quit(Counting, 2, 7.3)" at the bracket; both numbers become "*". A
                // line with fewer than three values would break this.
                const size_t duration = line.find(", ", line.find(", ") + 1) + 2;
                line.replace(duration, line.find_first_of(",)", duration) - duration, "*");
            }
            lines.push_back(line);
        }
        return lines;
    }
};

TEST(Walk, FromTheSplashThroughTheGuideToAGameAndBackToTheTitle) {
    Walk rig;
    rig.tap(rig.walkToDayBoard().badge(2));
    GameSelectScene& games = rig.waitFor<GameSelectScene>();
    rig.wait(kLongestAnimation);
    // Index 1 is the second game of day 2, Counting at level 4, as the records below show.
    rig.tap(games.gameButtons().at(1));
    rig.play();
    // The finished game has already given way to GameSelectScene, so the three taps lead to
    // DailyScene2, CoopScene and MainScene.
    rig.tapBack();
    rig.tapBack();
    rig.tapBack();

    EXPECT_THAT(rig.journal().scenes(),
                ElementsAre("SplashScene", "MainScene", "CoopScene", "DailyScene2",
                            "GameSelectScene", "MavoLoadingScene", "CountingScene",
                            "GameSelectScene", "DailyScene2", "CoopScene", "MainScene"));
    EXPECT_THAT(rig.menuRecords(),
                ElementsAre("curriculumChoice_Begin()", "curriculumChoice_TouchCoop()",
                            "courseChoice_Begin()", "courseChoice_TouchAnimal(en-US_L_0)",
                            "dayChoice_Begin(en-US_L_0)", "dailyGameChoice_Begin(en-US_L_0, 2)",
                            R"({"action":"select_day","category":"DailyScene",)"
                            R"("label":"en-US_L_0","value":2})",
                            "dailyGameChoice_ChooseDailyGame(en-US_L_0, 2, 1)",
                            "game_Begin(Counting, 4, )", "game_End_Complete(Counting, 4, *, 1)",
                            "dailyGameChoice_End_Quit(en-US_L_0, 2)",
                            "dayChoice_End_Quit(en-US_L_0)", "courseChoice_End()"));
    // The whole store is compared, so a key too many fails as well as one missing. Only one of day
    // 2's two games was played, so there is no dayCleared key ending in 2.
    EXPECT_EQ(store::all(), (store::Values{{"LocaleCode", "en-US"},
                                           {"child_currentDay_en-US_L_0", 2},
                                           {"child_currentLevelID", "en-US_L_0"},
                                           {"child_dayCleared_en-US_L_0_0", true},
                                           {"child_dayCleared_en-US_L_0_1", true},
                                           {"child_levelOpen_en-US_L_0", true},
                                           {"childguide_coop_flag", 2},
                                           {"childguide_day_flag", 2},
                                           {"lastAppVersion", "rig"},
                                           {"review_mode_on", false},
                                           {"sign_language_mode_on", false}}));
    // A game of the day earns no star, unlike one completed from free choice in the next test.
    EXPECT_EQ(rig.host().getStars(), 0);
}

TEST(Walk, AGameFromFreeChoiceEarnsOneCoinWhenItIsCompleted) {
    Walk rig;
    rig.walkToDayBoard();
    // Taken before free choice is opened and compared at the end: neither quitting nor completing
    // such a game may change what is stored.
    const store::Values keys = store::all();
    // The level is looked for inside the popup only, since the same digit may stand elsewhere on
    // the board.
    const auto choose = [&](const char* level) {
        rig.wait(1);
        rig.tap(findNamed("Counting"));
        rig.wait(1);
        rig.tap(findText(level, find<PopupBase>()));
    };
    // Drops the records of the walk, so that the list below begins with the drawer.
    rig.journal().clear();

    rig.tapPicture("freechoice_popup_button_open");
    choose("2");
    rig.waitForGame();
    rig.tapBack();
    EXPECT_EQ(rig.host().getStars(), 0);
    // The drawer is still open after the first game was quit, so it is not opened again, and the
    // records hold only one dayChoice_OpenFreeChoiceMenu.
    choose("4");
    rig.play();
    // Gives the coin time to arrive before the tab's number is read.
    rig.wait(kLongestAnimation);

    EXPECT_THAT(
        rig.menuRecords(),
        ElementsAre(
            "dayChoice_OpenFreeChoiceMenu()", "dayChoice_OpenFreeChoiceLevelPopup(Counting, 2, 4)",
            "dayChoice_ChooseFreeChoiceGame(Counting, 2)", "game_Begin(Counting, 2, )",
            "game_End_Quit(Counting, 2, *)", "dayChoice_OpenFreeChoiceLevelPopup(Counting, 2, 4)",
            "dayChoice_ChooseFreeChoiceGame(Counting, 4)", "game_Begin(Counting, 4, )",
            "game_End_Complete(Counting, 4, *, 1)", "starStat_UpdateStarInVorVinSchool(0, 1)"));
    EXPECT_EQ(rig.host().getStars(), 1);
    EXPECT_TRUE(findText("1", find<CoinTab>()));
    EXPECT_EQ(store::all(), keys);
}

}  // namespace

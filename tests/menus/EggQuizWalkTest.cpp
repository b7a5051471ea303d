// From the title to an egg quiz's result and back, by touch alone and with the real pack.
#include "core/CurriculumManager.h"
#include "games/eggquiz/EggQuizPlayer.h"
#include "menus/MenuRig.h"
#include "menus/day/DailyScene2.h"
#include "menus/gameselect/GameSelectScene.h"

using namespace testing;

namespace {

constexpr Seconds kBoardEntranceTime = 3;

class EggQuizWalk : public Test {
protected:
    // Expects the rig to stand at the title, and returns once the level's board has had time to
    // come to rest.
    void openLevel(char course, int level) {
        rig.skipGuides();
        rig.sitThroughIntro();
        rig.enterCourse(course);
        rig.tapCreature(level);
        rig.wait(kBoardEntranceTime);
    }

    // Looks the day up in the pack's own curriculum by its kind, not by a fixed number, so the
    // pack may move it. The first day that fits is taken.
    void startQuizDay(char course, int level, bool miniTest) {
        const auto& days = CurriculumManager::getInstance().findCurriculum(course, level)->days;
        const auto day = std::ranges::find_if(days, [&](const DayCurriculum& each) {
            return each.isEggQuiz && each.isMiniTest == miniTest;
        });
        // Returns here if there is none, before end() would be dereferenced.
        ASSERT_NE(day, days.end());
        openLevel(course, level);
        rig.tap(rig.waitFor<DailyScene2>().badge(day->dayOrdinal));
        const auto& board = rig.waitFor<GameSelectScene>();
        rig.wait(kBoardEntranceTime);
        rig.tap(board.gameButtons().at(0));
    }

    void takeQuizAndReturnTo(const std::string& sceneName, int wrongAnswers) {
        eggquiz_player::answerAll(rig, wrongAnswers);
        eggquiz_player::dismissResult(rig);
        rig.waitUntil([&] { return rig.sceneName() == sceneName; }, sceneName);
    }

    MenuRig rig;
};

TEST_F(EggQuizWalk, APassedFinalTestIsCompleted) {
    startQuizDay('L', 3, /*miniTest=*/false);
    // Two wrong answers still pass the final test, while the same number fails the mini test
    // below.
    takeQuizAndReturnTo("GameSelectScene", 2);
    EXPECT_THAT(rig.journal().recordLines("game_Begin"),
                ElementsAre("game_Begin(EggQuizLiteracy, 0, PostTest_3)"));
    EXPECT_THAT(rig.journal().records("game_End_Complete"), SizeIs(1));
}

TEST_F(EggQuizWalk, AFailedMiniTestIsQuit) {
    startQuizDay('M', 5, /*miniTest=*/true);
    takeQuizAndReturnTo("GameSelectScene", 2);
    EXPECT_THAT(rig.journal().recordLines("game_Begin"),
                ElementsAre("game_Begin(EggQuizMath, 0, MiniTest_5)"));
    EXPECT_THAT(rig.journal().records("game_End_Quit"), SizeIs(1));
    // A failed test must not be counted as completed as well.
    EXPECT_THAT(rig.journal().records("game_End_Complete"), IsEmpty());
}

TEST_F(EggQuizWalk, AFishTestWonOnTheRetryAddsItsRewardForOnePrice) {
    rig.host().updateStars(25);
    openLevel('M', kFishBowlLevel);
    rig.tapText("Start");
    // Three wrong answers fail the first try; dismissing its result leads into the retry, which
    // passes with one.
    eggquiz_player::answerAll(rig, 3);
    eggquiz_player::dismissResult(rig);
    rig.wait(kBoardEntranceTime);
    takeQuizAndReturnTo("CoopScene", 1);

    ASSERT_EQ(rig.host().fishes.size(), 1u);
    EXPECT_EQ(rig.host().fishes[0]["_fishID"].asString(), "d04");
    // 25 stars less one price of 10: the retry, though it begins a second game, costs nothing
    // more.
    EXPECT_EQ(rig.host().getStars(), 15);
    EXPECT_THAT(rig.journal().records("game_Begin"), SizeIs(2));
}

}  // namespace

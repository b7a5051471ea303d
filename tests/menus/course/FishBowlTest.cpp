/*
 * Follows the fish bowl from the tap on its room to the quiz, and checks the rewards that it can
 * hold. openWith() gives the host its coins and opens the popup, then the tests press, close or
 * leave at different moments. What they compare is the host's number of coins, since these are
 * taken when the flight of coins has ended and not at the press.
 */
#include <set>

#include "core/FishTest.h"
#include "core/GameCatalog.h"
#include "core/UserManager.h"
#include "menus/MenuRig.h"
#include "toolkit/fish/Fish.h"

using namespace testing;

namespace {

class FishBowl : public Test {
protected:
    void openWith(int coins) {
        rig.host().updateStars(coins);
        rig.skipGuides();
        rig.sitThroughIntro();
        rig.enterCourse('M');
        rig.tapCreature(kFishBowlLevel);
        rig.wait(0.3f);
    }

    MenuRig rig;
};

TEST_F(FishBowl, TakesTenCoinsOnceAndStartsTheQuiz) {
    currentUser().setFishPresentCurrentProgressLevel(levelID('M', kFishBowlLevel), 2);
    increaseTryCountFishTest();
    // The quiz is looked up in the catalogue by this name. An empty scene will do, as the tests
    // check how it is started and not how it plays.
    GameCatalog::shared().add({.name = "EggQuizMath",
                               .create = [](const GameLevel&) { return create<Scene>(); },
                               .levels = [] { return std::vector<GameLevel>(); }});
    openWith(12);
    EXPECT_EQ(find<Fish>()->fishID(), "d01");
    EXPECT_EQ(rig.timesHeard("takequiztoaddmeseaworld"), 1);
    EXPECT_THAT(rig.journal().hostCalls("setUnlockFishBowl"), SizeIs(1));

    rig.tapText("Start");
    // Neither a second press nor the close button may interfere once the coins are on their way:
    // 12 coins become 2 in the end, so ten were taken once.
    rig.tapText("Start");
    rig.tapPicture("button_close");
    EXPECT_EQ(rig.host().getStars(), 12) << "the coins are still flying";
    rig.waitUntil([&] { return rig.sceneName() != "CoopScene"; }, "the quiz");
    rig.wait(3);
    EXPECT_EQ(rig.host().getStars(), 2);
    EXPECT_EQ(getTryCountFishTest(), 0);
    EXPECT_THAT(rig.journal().recordLines("game_Begin"),
                ElementsAre("game_Begin(EggQuizMath, 11, fishtest_3_1)"));
}

TEST_F(FishBowl, NineCoinsOnlyLetItBeClosed) {
    openWith(9);
    rig.tapText("Start");
    rig.wait(5);
    EXPECT_EQ(rig.host().getStars(), 9);
    rig.tapPicture("button_close");
    rig.wait(0.3f);
    rig.tapCreature(0);
    EXPECT_EQ(currentUser().getCurrentLevelID(), "en-US_M_0");
}

TEST_F(FishBowl, AFingerStillOnStartBuysNothingOnceItIsClosed) {
    openWith(10);
    // Ten coins are just enough, so nothing but the closing can prevent the purchase when this
    // finger is lifted.
    rig.down(1, findText("Start")->worldBox().middle());
    rig.tapPicture("button_close");
    rig.up(1);
    rig.wait(5);
    EXPECT_EQ(rig.sceneName(), "CoopScene");
    EXPECT_EQ(rig.host().getStars(), 10);
}

TEST_F(FishBowl, LeavingWhileTheCoinsFlyCostsNothing) {
    openWith(10);
    rig.tapText("Start");
    // Each coin makes one sound, so the tenth marks the last moment before the payment.
    rig.waitUntil([&] { return rig.timesHeard("UI_Star") == 10; }, "the last coin");
    rig.goBack();
    rig.wait(5);
    EXPECT_EQ(rig.sceneName(), "MainScene");
    EXPECT_EQ(rig.host().getStars(), 10);
}

TEST_F(FishBowl, EveryRewardHasItsPicturesAndEveryDecorationItsSlots) {
    std::set<std::string> pictures;
    for (const char course : {'L', 'M'}) {
        for (int number = 1; number <= 10; ++number) {
            // Two common skins and one rare make three rewards a number: 2 courses x 10 numbers x
            // 3 = 60 pictures. The set would come out smaller if two rewards shared one.
            for (const auto& [rare, skin] : {std::pair{false, 1}, {false, 2}, {true, 1}}) {
                const auto fish = Fish::create(course, number, rare, skin, /*grey=*/rare);
                pictures.insert(fish->sprite()->picture());
                EXPECT_EQ(bool(fish->sprite()->brush().shader), rare);
                EXPECT_EQ(Fish::getFishPosition(fish->fishID()).empty(), course == 'L');
            }
        }
    }
    EXPECT_THAT(pictures, SizeIs(60));
    EXPECT_EQ(Fish::getFishID('L', 4, false), "f02");
    EXPECT_EQ(Fish::getFishID('M', 10, true), "d19");
    EXPECT_THAT(Fish::getFishPosition("d04"), ElementsAre("B1", "b1", "B3", "b3"));

    // A second rare skin, an eleventh number and an unknown course each give no fish at all.
    EXPECT_FALSE(Fish::create('L', 1, true, 2, false));
    EXPECT_FALSE(Fish::create('L', 11, false, 1, false));
    EXPECT_FALSE(Fish::create('X', 1, false, 1, false));
}

TEST_F(FishBowl, ARewardShrinksToItsBoxButNeverGrows) {
    const auto fish = Fish::create('L', 1, false, 1, false);
    const Size picture = fish->sprite()->contentSize();
    // The tighter side decides: full width gives 1 and half the height 0.5, so the scale is 0.5. A
    // box twice the size would allow 2, but the scale stops at 1.
    fish->setContentSize({picture.width, picture.height / 2});
    EXPECT_FLOAT_EQ(fish->sprite()->scale(), 0.5f);
    fish->setContentSize(picture * 2);
    EXPECT_FLOAT_EQ(fish->sprite()->scale(), 1);
    EXPECT_EQ(fish->sprite()->position(), fish->middle());
}

}  // namespace

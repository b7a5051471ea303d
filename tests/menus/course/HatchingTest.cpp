// What only a child with closed levels would meet.
#include "core/UserManager.h"
#include "engine/Store.h"
#include "menus/MenuRig.h"
#include "menus/course/CoopScene.h"
#include "menus/course/CoopScene2.h"

using namespace testing;
using enum CourseScene::CoopType;

namespace {

// Answers with the placement result that was stored, where the app has a fixed answer.
class PlacedUser : public UserManager {
    // Casts back the number kept under the level's key, such as childpretest_progress_en-US_L_4,
    // so a test can choose the result by storing it.
    PretestProgressType getPretestProgressType(LevelID level) const override {
        return PretestProgressType(store::getInt("childpretest_progress_" + level));
    }
};

class ClosedLevels : public Test {
protected:
    ClosedLevels() {
        rig.forgetProgress();
        // The rig exists by now although it is declared further down, since members are built
        // before the body of the constructor runs.
        currentUser().setDayCleared(levelID('L', 1), 3);  // lights the eggs of levels 1 and 2
    }

    void show(const ::Ref<Scene>& course) {
        rig.showCourse(course);
        // Drops what showing the course has recorded, so the tests see just what follows.
        rig.journal().clear();
    }

    MenuRig rig{withLevelsUpTo(kFishBowlLevel)};
};

TEST_F(ClosedLevels, AnEggHatchesAtATapAndItsCreatureGoesHome) {
    show(CoopScene::createScene(Literacy));
    Room& room = rig.room(2);
    Bird& bird = room.creature();
    rig.tap(bird);
    // The level is open from the tap on, not from the end of the hatching, which takes some eight
    // seconds more.
    EXPECT_TRUE(currentUser().isLevelOpen(levelID('L', 2)));

    // The waits add up: at 2.5 seconds the egg is cracking in the middle, at 5.7 the creature is
    // out and enlarged, and at 8.5 it is back in its room.
    rig.wait(2.5f);
    EXPECT_LT(bird.position().distance({1280, 550}), 0.1f);
    EXPECT_TRUE(findPicture("egg_crack_stage_5", &bird));
    rig.wait(3.2f);
    EXPECT_TRUE(findPicture("Bird4/default", &bird));
    EXPECT_FLOAT_EQ(bird.scale(), 1.75f);
    rig.wait(2.8f);
    // Its parent is checked first, because the position that follows is a place within the room.
    EXPECT_EQ(bird.parent(), &room);
    EXPECT_EQ(bird.position(), Vec2(322, 115));
    EXPECT_FLOAT_EQ(bird.scale(), 0.7f);
    EXPECT_FALSE(findPicture("egg_glow"));
    EXPECT_EQ(findPicture("new_creature_effect")->actionCount(), 1);
    // This tap comes too early: it adds no sound and no touch to the journal. The same tap 0.6
    // seconds later opens the days.
    rig.tap(bird);
    EXPECT_THAT(rig.journal().sounds(),
                ElementsAre(HasSubstr("EggSelect"), HasSubstr("Hatch"), HasSubstr("TitleFall"),
                            HasSubstr("Fanfare3"), HasSubstr("Twinkle")));
    EXPECT_THAT(rig.journal().recordLines(), ElementsAre("courseChoice_ShowNewAnimal(en-US_L_2)"));

    rig.wait(0.6f);
    rig.tap(bird);
    rig.settle();
    EXPECT_EQ(rig.sceneName(), "DailyScene2");
}

TEST_F(ClosedLevels, WithoutAPlacementResultThePopupLeadsToTheLastDay) {
    // The user is exchanged before the course is created, so that the coop asks the substitute for
    // placement results.
    UserManager::substitute(std::make_unique<PlacedUser>());
    show(CoopScene::createScene(Literacy));
    rig.tapCreature(1);
    rig.wait(0.3f);
    EXPECT_TRUE(findText("Step 1"));
    EXPECT_TRUE(findPicture("ScreenShot/en/L1_2"));
    EXPECT_EQ(findPicture("screenshotbg")->position(), Vec2(391.5, 330));
    EXPECT_EQ(rig.timesHeard("Audio/en/guide"), 1);
    rig.tapPicture("button_close");
    rig.wait(0.3f);

    rig.tapCreature(2);
    rig.wait(0.3f);
    EXPECT_TRUE(findPicture("ScreenShot/en/L2_3"));
    rig.tapText("Start");
    rig.settle();
    EXPECT_EQ(rig.sceneName(), "GameSelectScene");
    EXPECT_EQ(currentUser().getCurrentLevelID(), "en-US_L_2");
    EXPECT_EQ(currentUser().selectedDay, 3);
    EXPECT_EQ(store::getInt("child_currentDay_en-US_L_2"), 3);
    // Playing from the popup selects the level and its day but does not open the level.
    EXPECT_FALSE(currentUser().isLevelOpen(levelID('L', 2)));
    rig.goBack();
    EXPECT_FALSE(find<LevelOpenPopup>());
}

TEST_F(ClosedLevels, TheFishBowlHatchesOnTheVisitAfterLevelSixIsLit) {
    const std::string bowl = levelID('L', kFishBowlLevel);
    // Clearing level 5 lights level 6 on this visit. That notes the bowl as due, while its own
    // lamp stays dark and its level closed until the course is shown again.
    currentUser().setDayCleared(levelID('L', 5), 3);
    show(CoopScene::createScene(Literacy));
    EXPECT_TRUE(currentUser().getFishPresentLightOn('L'));
    EXPECT_FALSE(rig.room(kFishBowlLevel).isLit());
    EXPECT_FALSE(currentUser().isLevelOpen(bowl));

    rig.showCourse(CoopScene::createScene(Literacy));
    rig.wait(5);
    EXPECT_FLOAT_EQ(rig.room(kFishBowlLevel).creature().scale(), 1);
    rig.wait(5);
    EXPECT_THAT(rig.journal().recordLines(), Contains("courseChoice_ShowNewAnimal(" + bowl + ")"));
    EXPECT_THAT(rig.journal().hostCalls("setUnlockFishBowl"), SizeIs(1));
    // The bowl shares the record of a new animal with the eggs, but not their hatching sound.
    EXPECT_EQ(rig.timesHeard("SFX_Hatch"), 0);
    EXPECT_TRUE(findNamed(Bird::kSparkleName));

    // A trip to a day and back ends the bowl's first appearance: the sparkle is gone and the
    // disabled picture is shown.
    rig.tapCreature(0);
    rig.settle();
    rig.goBack();
    rig.wait(1);
    EXPECT_FALSE(findNamed(Bird::kSparkleName));
    EXPECT_TRUE(findPicture("fishpresent_disabled"));
    EXPECT_FALSE(rig.room(kFishBowlLevel).isLit());
}

TEST_F(ClosedLevels, TheSecondCoopHatchesPlacedEggsBeforeItLightsItsLamps) {
    UserManager::substitute(std::make_unique<PlacedUser>());
    currentUser().setCurrentLevelID(levelID('L', 5));
    // Three results side by side: the passed level 3 gets two days cleared, the failed level 4
    // none, and level 5, where the child was last, is left as it is.
    currentUser().setPretestProgressType(levelID('L', 3), PretestProgressType::Passed);
    currentUser().setPretestProgressType(levelID('L', 4), PretestProgressType::Failed);
    show(CoopScene2::createScene(Literacy));
    EXPECT_EQ(rig.room(4).position(), Vec2(875, 568));
    EXPECT_EQ(currentUser().numDayCleared(levelID('L', 3)), 2);
    EXPECT_EQ(currentUser().numDayCleared(levelID('L', 5)), 0) << "the level last visited";
    EXPECT_EQ(currentUser().numDayCleared(levelID('L', 4)), 0);
    EXPECT_EQ(store::getInt("childpretest_progress_en-US_L_4"), 3);
    EXPECT_FLOAT_EQ(rig.room(4).creature().scale(), 2.1f);

    // After 7.5 seconds the eggs are still hatching and just the cleared level 1 is lit. By 9
    // seconds the other lamps have come on together, with a single sound.
    rig.wait(7.5f);
    EXPECT_THAT(rig.litLevels(), ElementsAre(1));
    rig.wait(1.5f);
    EXPECT_THAT(rig.litLevels(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(rig.timesHeard("Light_on"), 1);
    rig.tapCreature(4);
    rig.settle();
    EXPECT_EQ(rig.sceneName(), "DailyScene2");
}

TEST_F(ClosedLevels, TheSecondCoopsPanelLeavesPlacementAlone) {
    currentUser().debugMode = true;
    show(CoopScene2::createScene(Math));
    EXPECT_THAT(rig.litLevels(), ElementsAre(0));
    rig.tapText("ClearAll");
    EXPECT_THAT(rig.litLevels(), SizeIs(12));
    // In the first coop, OpenAll stores a result under this same key; here it must stay absent
    // even after all twelve rooms are lit.
    EXPECT_FALSE(store::contains("childpretest_progress_en-US_M_2"));
}

}  // namespace

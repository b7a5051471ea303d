/*
 * Plays the course screen through a MenuRig: taps creatures, goes into days and back, and compares
 * lamps, scale, stored values, sounds and records with what the progress calls for. The Course
 * fixture can enter literacy from the title, while Panel opens math directly with the developer's
 * buttons showing. The plain tests at the end start rigs of their own, since curriculum, pictures
 * and seed have to be set before launch. Where progress matters, it is stored first and the course
 * shown afterwards.
 */
#include <fmt/format.h>

#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "menus/MenuRig.h"
#include "menus/common/PasswordPrompt.h"
#include "menus/course/CoopScene.h"
#include "toolkit/Reach.h"

using namespace testing;
using enum CourseScene::CoopType;

namespace {

class Course : public Test {
protected:
    void enterLiteracy() {
        rig.skipGuides();
        rig.sitThroughIntro();
        rig.enterCourse('L');
        // Entering the course leaves sounds and records of its own; they are dropped here so that
        // the tests can count from zero.
        rig.journal().clear();
    }

    Vec2 creatureAt(int level) { return rig.room(level).creature().worldBox().middle(); }
    float coopScale() { return rig.room(0).parent()->scale(); }

    MenuRig rig{withLevelsUpTo(kFishBowlLevel)};
};

TEST_F(Course, ALitCreatureOpensItsDaysAndADarkOneNothing) {
    enterLiteracy();
    EXPECT_THAT(rig.litLevels(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(rig.room(6).position(), Vec2(1280, 544));
    EXPECT_TRUE(findText("9"));
    EXPECT_FALSE(findText("10"));
    // The fish bowl's lamp is dark, being level 11 while the lit ones end at 10, so the tap must
    // stay without a sound.
    rig.tapCreature(kFishBowlLevel);
    EXPECT_THAT(rig.journal().sounds(), IsEmpty());

    rig.tapCreature(6);
    rig.settle();
    EXPECT_EQ(rig.sceneName(), "DailyScene2");
    EXPECT_EQ(rig.journal().recordLines().front(), "courseChoice_TouchAnimal(en-US_L_6)");
    EXPECT_EQ(store::getString("child_currentLevelID"), "en-US_L_6");

    rig.goBack();
    EXPECT_EQ(rig.timesHeard("Bird_L6"), 2) << "it calls when tapped, and again on the return";
    rig.tapCreature(2);
    EXPECT_EQ(currentUser().getCurrentLevelID(), "en-US_L_2");
}

TEST_F(Course, ATouchThatIsLostFreesTheOtherCreatures) {
    enterLiteracy();
    // The first finger holds creature 1 and then loses it in one of two ways: it slides off and
    // lifts, or the system cancels it. Both must release the hold.
    for (const bool cancels : {false, true}) {
        rig.journal().clear();
        rig.down(0, creatureAt(1));
        rig.down(1, creatureAt(2));
        // Finger 0 still holds creature 1, so lifting finger 1 from creature 2 must not count as a
        // tap.
        rig.up(1);
        EXPECT_EQ(rig.timesHeard("Bird_L2"), 0) << "one creature at a time";
        if (cancels) {
            rig.cancel(0);
        } else {
            rig.move(0, creatureAt(5));
            rig.up(0);
        }
        EXPECT_THAT(rig.journal().recordLines(), IsEmpty());

        // This tap would be ignored if the lost touch still held its creature.
        rig.tapCreature(2);
        EXPECT_THAT(rig.journal().recordLines("courseChoice_TouchAnimal"),
                    ElementsAre("courseChoice_TouchAnimal(en-US_L_2)"));
        rig.settle();
        rig.goBack();
    }
}

TEST_F(Course, LampsFollowProgress) {
    rig.forgetProgress();
    rig.showCourse(CoopScene::createScene(Math));
    // Without progress, math lights level 0 and also level 10, which does not wait for the levels
    // before it. Showing the course has opened level 0 as well.
    EXPECT_THAT(rig.litLevels(), ElementsAre(0, 10));
    EXPECT_EQ(rig.timesHeard("Light_on"), 1);
    EXPECT_TRUE(currentUser().isLevelOpen(levelID('M', 0)));

    for (const int level : {0, 1, 2, 3, 4, 10}) currentUser().setDayCleared(levelID('L', level), 3);
    // The scene is pushed and merely settled, so that the coop is seen before its new lamps have
    // flickered on.
    stage().push(CoopScene::createScene(Literacy));
    rig.settle();
    EXPECT_THAT(rig.litLevels(), ElementsAre(0, 1, 2, 3, 4)) << "the others have yet to flicker";
    currentUser().setDayCleared(levelID('M', 2), 3);
    rig.showCourse(CoopScene::createScene(Math));
    // Clearing level 2 lights the rooms up to the one after it, 0 to 3; level 10 was lit already.
    EXPECT_THAT(rig.litLevels(), ElementsAre(0, 1, 2, 3, 10));
}

TEST_F(Course, TheFirstVisitToLiteracyZoomsInAndTheReturnZoomsOut) {
    // The guides are not skipped here, unlike in enterLiteracy(), because the close-up belongs to
    // the first visit.
    rig.sitThroughIntro();
    rig.enterCourse('L');
    rig.wait(0.5f);
    EXPECT_FLOAT_EQ(coopScale(), 1.7f);
    rig.tapCreature(0);
    rig.settle();
    EXPECT_EQ(store::getInt("childguide_day_flag"), 1);

    // The flag goes from 1 to 2 on the way back, yet the scale is still 1.7 at that moment. The
    // zoom out runs afterwards and is over within the next second.
    rig.goBack();
    EXPECT_EQ(store::getInt("childguide_day_flag"), 2);
    EXPECT_FLOAT_EQ(coopScale(), 1.7f);
    rig.wait(1);
    // Back in the middle, as much smaller as keeps the rooms clear of the window's sides, and the
    // first creature clear of the back arrow.
    EXPECT_LT(coopScale(), 1);
    EXPECT_NEAR(rig.room(0).parent()->position().x, 1280, 0.1f);
    const Rect reach = reachableArea(*stage().runningScene());
    for (int level : {0, 3}) {
        const Rect room = rig.room(level).worldBox();
        // The hundredth of a unit allows for rounding, as a room may stand exactly at the edge of
        // the reachable area.
        EXPECT_TRUE(room.minX() >= reach.minX() - 0.01f && room.maxX() <= reach.maxX() + 0.01f)
            << "room " << level << " from " << room.minX() << " to " << room.maxX();
    }
    EXPECT_FALSE(
        rig.room(0).creature().worldBox().intersects(findPicture("back_arrow")->worldBox()));
}

class Panel : public Course {
protected:
    // The base class has built the rig by now, so it can be used here. Debug mode goes on before
    // the scene is created, and the empty progress leaves eggs for the buttons to act on.
    Panel() {
        rig.forgetProgress();
        currentUser().debugMode = true;
        rig.showCourse(CoopScene::createScene(Math));
    }
};

TEST_F(Panel, OpensAndClearsItsOwnCourse) {
    rig.tapText("OpenAll");
    EXPECT_EQ(rig.room(7).creature().status(), Bird::BirdStatus::Creature);
    EXPECT_EQ(store::getInt("childpretest_progress_en-US_M_2"), 3);
    // Opening a level is not clearing it, so no crown shows yet. After ClearAll it is the other
    // way round: room 7 has its crown though its level is not stored as open.
    EXPECT_FALSE(findPicture("/crown/"));
    rig.tapText("ClearAll");
    EXPECT_TRUE(findPicture("/crown/", &rig.room(7)));
    EXPECT_FALSE(currentUser().isLevelOpen(levelID('L', 7)));
}

TEST_F(Panel, Switches) {
    rig.tapText("gameTesting: off");
    EXPECT_TRUE(findText("gameTesting: on"));
    // With game testing on, a creature leads straight to the choice of games and not to the board
    // of days.
    rig.tapCreature(0);
    rig.settle();
    EXPECT_EQ(rig.sceneName(), "GameSelectScene");
    rig.goBack();

    rig.tapText("Lang: en-US");
    EXPECT_TRUE(findText("Lang: hi-IN"));
    EXPECT_FALSE(find<Room>()) << "the curriculum has no level in that language";
    // The switched language has to outlast the scene, so the course is left and shown anew; it
    // still has no rooms.
    rig.goBack();
    rig.showCourse(CoopScene::createScene(Math));
    EXPECT_FALSE(find<Room>()) << "the panel is there to switch on, where no Error screen is";
    rig.tapText("debug: on");
    EXPECT_FALSE(currentUser().debugMode);
    EXPECT_FALSE(findText("OpenAll"));
}

TEST_F(Panel, ResetsBehindThePassword) {
    currentUser().setDayCleared(levelID('M', 0), 3);
    rig.tapText("reset");
    // The first answer is refused and clears nothing. The prompt stays up, so the second answer
    // needs no new tap on reset. The right password is read from the host's settings, so the test
    // holds no copy of it.
    rig.answerPrompt("", "Reset");
    EXPECT_TRUE(currentUser().isLevelCleared(levelID('M', 0)));
    rig.answerPrompt(rig.host().managerSettings().password, "Reset");
    rig.settle();
    EXPECT_THAT(rig.alertTitles(), ElementsAre("Wrong Password!", "Playdata cleared!"));
    EXPECT_FALSE(currentUser().isLevelCleared(levelID('M', 0)));
    EXPECT_EQ(rig.sceneName(), "MainScene");
}

TEST_F(Panel, TheResetPromptCoversItsButtons) {
    rig.tapText("reset");
    rig.wait(0.5f);
    // Both taps land on the prompt. If they reached the buttons, there would be a second prompt,
    // or room 7 would hold a creature and no egg.
    rig.tapText("OpenAll");
    rig.tapText("reset");
    EXPECT_THAT(findAll<PasswordPrompt>(), SizeIs(1));
    EXPECT_EQ(rig.room(7).creature().status(), Bird::BirdStatus::Egg);
}

TEST_F(Panel, MayRebuildTheCoopWhileAnEggHatches) {
    // OpenAll rebuilds the rooms half a second into the hatching. The long wait lets whatever the
    // hatching still had planned run out.
    find<CoopScene>()->hatchEgg(&rig.room(1));
    rig.wait(0.5f);
    rig.tapText("OpenAll");
    rig.wait(2);
    rig.tap({1280, 700});
    rig.wait(20);
    // One creature for each of the levels 0 to 11: the rebuilding neither leaves the hatching one
    // behind nor loses it. The tap after it shows that the coop takes touches again.
    EXPECT_THAT(findAll<Bird>(), SizeIs(12));
    rig.tapCreature(1);
    EXPECT_EQ(currentUser().getCurrentLevelID(), "en-US_M_1");
}

TEST(CourseWithoutLevels, SaysSoOnceAndNotAtEveryVisit) {
    RigOptions options = withLevelsUpTo(2);
    // The curriculum holds a single math level, so literacy is known to the menus but has no room
    // to show.
    options.files["localized/curriculumdata_en.tsv"] =
        "level\ten-US\tStep 0\tM\t0\t1\n"
        "day\t1\t1\ngame\tCounting\t2\t-\n";
    MenuRig rig(options);
    rig.skipGuides();
    rig.sitThroughIntro();
    // Three visits and one complaint: the second and third must not add to the list.
    for (int visit = 0; visit < 3; ++visit) {
        rig.enterCourse('L');
        rig.goBack();
    }
    EXPECT_THAT(rig.complaints(), ElementsAre(HasSubstr("has no level of course L")));
}

// The menus show the first language whose curriculum has levels when the host's has none.
TEST(CourseWithoutTheHostsCurriculum, ShowsAnotherLanguagesLevels) {
    for (const char* english :
         std::initializer_list<const char*>{"", "garbage\n\x01\x02", nullptr}) {
        SCOPED_TRACE(english ? english : "missing");
        RigOptions options;
        if (english) {
            options.files["localized/curriculumdata_en.tsv"] = english;
        } else {
            options.hidden = {"localized/curriculumdata_en.tsv"};
        }
        options.toleratesMissingFiles = true;
        MenuRig rig(options);
        rig.skipGuides();
        rig.sitThroughIntro();
        rig.enterCourse('L');
        // The ID still begins with en-US though the level was read from the file for sw.
        EXPECT_EQ(rig.room(1).levelID(), "en-US_L_1");
        EXPECT_THAT(CurriculumManager::getInstance().fileName(), EndsWith("curriculumdata_sw.tsv"));
    }
}

// No file has a level that the menus can show: the five are empty, or hold only a language that
// the app does not know, which no file can stand in for.
TEST(CourseWithoutAnyCurriculum, ShowsTheErrorScreenWhoseBackLeadsToTheTitle) {
    // Each kind of useless curriculum is paired with the other course's picture on the title, so
    // both ways in are tried.
    const struct {
        const char* curriculum;
        const char* coop;
    } cases[] = {
        {"# nothing\n", "main_coop_math"},
        {"level\txx-XX\tStep 1\tL\t1\t1\nday\t1\t1\ngame\tCounting\t2\t-\n", "main_coop_literacy"},
    };
    for (const auto& [curriculum, coop] : cases) {
        SCOPED_TRACE(curriculum);
        RigOptions options;
        for (const char* code : {"sw", "en", "hi", "ur", "bn"}) {
            options.files[fmt::format("localized/curriculumdata_{}.tsv", code)] = curriculum;
        }
        MenuRig rig(options);
        rig.skipGuides();
        rig.sitThroughIntro();
        rig.tapPicture(coop);
        rig.settle();
        ASSERT_TRUE(rig.showsErrorScreen());
        EXPECT_THAT(rig.complaints(), Contains(HasSubstr("curriculumdata_en.tsv has no level")));
        rig.goBack();
        EXPECT_EQ(rig.sceneName(), "MainScene");
    }
}

TEST(CourseWithADamagedPicture, ShowsTheErrorScreenWhoseBackLeadsToTheTitle) {
    RigOptions options;
    // Just the literacy sign is damaged, which leaves math to be tapped on the title at the end.
    options.files["coopscene/coop_woodpanel_title_literacy.png"] = "no picture";
    options.toleratesMissingFiles = true;
    MenuRig rig(options);
    rig.skipGuides();
    rig.sitThroughIntro();
    rig.tapPicture("main_coop_literacy");
    rig.settle();
    ASSERT_TRUE(rig.showsErrorScreen());
    EXPECT_THAT(rig.complaints(), Contains(StartsWith("cannot go on: CoopScene: ")))
        << "the course failed, not the title from which it was entered";
    rig.goBack();
    EXPECT_FALSE(stage().isEnding()) << "the app was ended";
    EXPECT_EQ(rig.sceneName(), "MainScene");
    rig.journal().clear();
    rig.tapPicture("main_coop_math");
    EXPECT_THAT(rig.journal().records("touchEvent_Begin_End"), SizeIs(1))
        << "the title's touches are recorded as at the start";
}

TEST(CourseUnderRandomTouches, CanStillBeLeft) {
    // The seeds are fixed so that a failure can be repeated. Odd ones, 1 and 3, also bring up the
    // developer's panel.
    for (const std::uint32_t seed : {1, 2, 3, 4}) {
        RigOptions options = withLevelsUpTo(kFishBowlLevel);
        options.seed = seed;
        options.review = true;
        options.debug = seed % 2;
        MenuRig rig(options);
        rig.monkey(20);
        rig.waitForGame();  // or whatever else is being loaded
        for (int round = 0; round < 10; ++round) {
            rig.forgetProgress();
            currentUser().setDayCleared(levelID('M', 6), 3);
            rig.showCourse(CoopScene::createScene(Math));
            // Taken with the course on top: a greater depth later means that something was opened
            // over it, a smaller one that the course was left.
            const int depth = stage().depth();
            // The random touches end as soon as a scene is pushed or popped, so they do not wander
            // on into other screens.
            rig.monkey(15, [&] { return stage().depth() != depth; });
            rig.settle();
            while (stage().depth() > depth) stage().pop();
            rig.settle();
            // If the touches have already left the course, there is nothing to go back from.
            // Otherwise one step back must be enough, whatever state they left it in.
            if (stage().depth() == depth) rig.goBack();
            ASSERT_LT(stage().depth(), depth) << "seed " << seed << " in " << rig.sceneName();
        }
    }
}

}  // namespace

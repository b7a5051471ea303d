/*
 * Plays the title screen through a MenuRig and checks what can be tapped, what reaches the journal
 * and the host, and what the store keeps afterwards. Each test builds its own rig, lets the title
 * or its intro run, then acts by picture name and reads the scene through findPicture and
 * findText. The order of waits and taps matters, because the same tap is ignored or obeyed
 * depending on how far the intro and the guide have come.
 */
#include "core/UserManager.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "menus/MenuRig.h"
#include "menus/title/MainScene.h"

using namespace testing;

namespace {

// The picture is a child of its button, hence the step to the parent. The cast is to a reference,
// so a parent that is no button throws and fails the test instead of passing for "not offered".
// The picture must be in the scene when this is called.
bool isOffered(std::string_view picture) {
    const auto& button = dynamic_cast<ui::Button&>(*findPicture(picture)->parent());
    return button.isBright() && button.isTouchEnabled();
}

int highlightOpacity() {
    return findPicture("coop_highlight")->opacity();
}

TEST(Title, IntroLocksTheCoopsThenGuidesToLiteracy) {
    MenuRig rig;
    rig.waitForTitle();
    rig.wait(3.3f);
    // None of these three taps may have any effect: the journal read next still holds the Begin
    // record alone.
    rig.tapPicture("main_coop_literacy");
    rig.wait(0.4f);
    rig.tapPicture("main_coop_math");
    rig.tapPicture("exitbutton");

    EXPECT_THAT(rig.journal().recordLines(), ElementsAre("curriculumChoice_Begin()"));
    EXPECT_EQ(highlightOpacity(), 204);
    EXPECT_EQ(rig.timesHeard("LogoFall"), 1);
    EXPECT_EQ(rig.timesHeard("BGM1"), 0);

    rig.enterCourse('L');
    rig.goBack();
    EXPECT_EQ(store::getInt("childguide_coop_flag"), 2);
    EXPECT_EQ(find<MainScene>()->scale(), 1);
    EXPECT_EQ(rig.timesHeard("BGM1"), 1);
    // Math is still closed on the return from literacy and opens without another visit: after 2.5
    // seconds the highlight is gone and the course can be entered.
    EXPECT_FALSE(isOffered("main_coop_math"));
    rig.wait(2.5f);
    EXPECT_EQ(highlightOpacity(), 0);
    rig.enterCourse('M');
    EXPECT_EQ(rig.room(0).levelID(), "en-US_M_0");
    // The journal runs on from the start of the test, so the list repeats the first Begin. The
    // second course has no End because the test finishes inside it.
    EXPECT_THAT(rig.journal().recordLines(),
                ElementsAre("curriculumChoice_Begin()", "curriculumChoice_TouchCoop()",
                            "courseChoice_Begin()", "courseChoice_End()",
                            "curriculumChoice_TouchCoop()", "courseChoice_Begin()"));
}

TEST(Title, LeavingBeforeTheGuideEndsDoesNotLockMathAndExit) {
    MenuRig rig;
    rig.sitThroughIntro();
    for (int visit = 0; visit < 2; ++visit) {
        // The second pass shows that one return from literacy leaves math closed; after the second
        // return it must be open at once, with no wait in between.
        ASSERT_FALSE(isOffered("main_coop_math"));
        rig.enterCourse('L');
        rig.goBack();
    }
    EXPECT_TRUE(isOffered("main_coop_math"));
    EXPECT_TRUE(isOffered("exitbutton"));
    EXPECT_EQ(highlightOpacity(), 0);
}

TEST(Title, OpensEveryLevelAndClearsAllButItsLastDay) {
    MenuRig rig(withLevelsUpTo(1));
    rig.waitForTitle();
    EXPECT_TRUE(store::getBool("child_levelOpen_en-US_M_1"));
    EXPECT_EQ(store::getInt("childpretest_progress_en-US_M_1"), 3);
    // Days 0, 1 and 2 must read true and day 3 false.
    for (int day = 0; day <= 3; ++day) {
        EXPECT_EQ(store::getBool("child_dayCleared_en-US_M_1_" + std::to_string(day)), day < 3);
    }
}

TEST(Title, ExitAndBackKeyOnlySendTheAppToTheBack) {
    MenuRig rig;
    rig.skipGuides();
    rig.sitThroughIntro();
    rig.tapPicture("exitbutton");
    rig.back();
    // The exit sign and the back key each reach the host, yet the two together leave a single End
    // record.
    EXPECT_THAT(rig.journal().hostCalls("sendToBack"), SizeIs(2));
    EXPECT_THAT(rig.journal().records("curriculumChoice_End"), SizeIs(1));
    EXPECT_FALSE(stage().isEnding());
}

TEST(Title, ReturningToTheForegroundRefreshesItForTheNewUser) {
    MenuRig rig(withLevelsUpTo(0));
    rig.sitThroughIntro();
    EXPECT_FALSE(find<CoinTab>());
    EXPECT_FALSE(findText("Open all"));
    EXPECT_FALSE(findText("Sign Language Mode is on"));

    rig.background();
    // User, coins and flags change while the app is in the background, so the texts found after
    // foreground() show that the title has read them anew.
    rig.host().user = "sister";
    rig.host().coins["sister"] = 7;
    store::remove("review_mode_on");
    store::setBool("sign_language_mode_on", true);
    rig.foreground();
    EXPECT_TRUE(findText("7", find<CoinTab>()));
    EXPECT_TRUE(findText("Open all"));
    EXPECT_TRUE(findText("Sign Language Mode is on"));
    // Level keys begin with the user's name, so the new user needs her own entry; the one under
    // "child" does not count for her.
    EXPECT_TRUE(store::getBool("sister_levelOpen_en-US_L_0"));
}

// In a wide window, which shows less of the scenery's height, they are smaller, no lower than
// keeps them clear of the coops and the exit sign.
TEST(Title, LeavesHangInTheCornersOfAnyWindowClearOfWhatStands) {
    for (const int width : {1200, 1600}) {
        MenuRig rig({.width = width});
        rig.sitThroughIntro();
        const Rect left = findPicture("leaves_left")->worldBox();
        const Rect right = findPicture("leaves_right")->worldBox();
        EXPECT_NEAR(left.minX(), 0, 1) << width;
        // World units are not window pixels: the right edge lies at 2400 for a width of 1200 and
        // at 3200 for 1600, while the top stays at 1800 for both.
        EXPECT_NEAR(right.maxX(), 2 * width, 1) << width;
        for (const Rect leaves : {left, right}) {
            EXPECT_NEAR(leaves.maxY(), 1800, 1) << width;
            for (const char* standing : {"main_coop_math", "main_coop_literacy", "exitbutton"}) {
                EXPECT_FALSE(leaves.intersects(findPicture(standing)->worldBox()))
                    << width << " " << standing;
            }
        }
    }
}

TEST(Title, UnlocksTheCoopsEvenWithoutALogo) {
    MenuRig rig({.hidden = {"System/logo_en.png"}});
    rig.sitThroughIntro();
    rig.enterCourse('L');
    EXPECT_EQ(rig.sceneName(), "CoopScene");
}

// Without its coops the title cannot be shown. Standard error names the picture that is missing;
// the "Error" screen leaves as the exit sign does, to the background, and never to another "Error"
// screen; it does so again each time the app comes back to it.
TEST(Title, ThatCannotBeBuiltLeavesItsErrorScreenForTheBackground) {
    // Capturing starts before the rig is built, so that nothing written during its construction is
    // lost.
    testing::internal::CaptureStderr();
    MenuRig rig({.hidden = {"MainScene/main_coop_literacy.png"}});
    rig.waitUntil([&] { return findText("Error") != nullptr; }, "the error screen");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("main_coop_literacy.png"));
    rig.wait(1);
    for (const std::size_t times : {1u, 2u, 3u}) {
        rig.goBack();
        rig.wait(1);
        // Host calls add up over the test, so each round must contribute exactly one.
        EXPECT_THAT(rig.journal().hostCalls("sendToBack"), SizeIs(times));
        EXPECT_TRUE(findText("Error"));
        rig.background();
        rig.foreground();
        rig.wait(1);
    }
}

}  // namespace

#include "core/UserManager.h"
#include "engine/Store.h"
#include "menus/MenuRig.h"
#include "menus/common/PasswordPrompt.h"
#include "menus/title/MainScene.h"

using namespace testing;

namespace {

class Manager : public Test {
protected:
    Manager() {
        rig.skipGuides();
        rig.sitThroughIntro();
    }

    void tapLeavesThenMath(const std::string& taps) {
        for (const char tap : taps) rig.tapPicture(tap == 'l' ? "leaves_left" : "leaves_right");
        rig.tapPicture("main_coop_math");
    }

    void waitForNewTitle() {
        rig.waitUntil([&] { return rig.sceneName() != "MainScene"; }, "the loading screen");
        rig.waitUntil([&] { return rig.sceneName() == "MainScene"; }, "the title");
        rig.wait(kIntroTime);
    }

    MenuRig rig{{.review = true}};
    const ManagerSettings settings = rig.host().managerSettings();
};

TEST_F(Manager, ThePasswordOpensTheCourseInDebugMode) {
    tapLeavesThenMath(settings.tapSequence);
    rig.answerPrompt("x", "OK");
    EXPECT_THAT(rig.alertTitles(), ElementsAre("Wrong Password!"));
    EXPECT_FALSE(currentUser().debugMode);
    rig.tapText("Cancel");
    rig.wait(0.3f);
    ASSERT_FALSE(find<PasswordPrompt>());

    tapLeavesThenMath(settings.tapSequence);
    rig.answerPrompt(settings.password, "OK");
    rig.settle();
    EXPECT_EQ(rig.room(0).levelID(), "en-US_M_0");
    EXPECT_TRUE(findText("debug: on"));
    EXPECT_THAT(rig.journal().records("curriculumChoice_TouchCoop"), IsEmpty());
}

TEST_F(Manager, ThePasswordIsNotShownAsItIsTyped) {
    tapLeavesThenMath(settings.tapSequence);
    rig.answerPrompt(settings.password, "Cancel");
    ASSERT_EQ(find<ui::TextField>()->text(), settings.password);
    EXPECT_FALSE(findText(settings.password));
}

TEST_F(Manager, OneLeafTapTooManyMakesAnOrdinaryCoopTap) {
    tapLeavesThenMath("r" + settings.tapSequence);
    rig.settle();
    EXPECT_EQ(rig.sceneName(), "CoopScene");
    EXPECT_FALSE(findText("debug: on"));
}

TEST_F(Manager, AddCoinsCountsUpInTheTab) {
    rig.tapText("Add coins");
    EXPECT_EQ(rig.host().getStars(), 100);
    ASSERT_TRUE(find<CoinTab>());
    rig.waitUntil([] { return findText("100", find<CoinTab>()); }, "the coins");
}

TEST_F(Manager, ResetErasesProgressAndOpenAllEndsTheGuides) {
    rig.host().updateStars(30);
    rig.tapText("Reset");
    waitForNewTitle();
    EXPECT_EQ(rig.host().getStars(), 0);
    EXPECT_EQ(currentUser().getGuideDayStatus(), GuideStatus::NotStarted);
    EXPECT_GT(findPicture("coop_highlight")->opacity(), 0);

    rig.tapText("Open all");
    waitForNewTitle();
    EXPECT_EQ(currentUser().getGuideDayStatus(), GuideStatus::Finished);
    EXPECT_EQ(findPicture("coop_highlight")->opacity(), 0);
    EXPECT_TRUE(rig.journal().hostCalls("setUnlockFishBowl").back()[0].asBool());
    EXPECT_THAT(rig.alertTitles(), ElementsAre("User Progress Reset!", "Cirriculum unlocked!"));
    EXPECT_THAT(rig.journal().records("curriculumChoice_Begin"), SizeIs(3));
}

}  // namespace

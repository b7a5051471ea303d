/*
 * Launches the app and follows it from the splash to the title, with the host's language, launch
 * string and user as the inputs. The title needs finishPreload(), which the tests call themselves,
 * so they decide whether it comes before or after the speech warm-up or a launched quiz.
 * titlesMade shows that no second title is built on any of these ways.
 */
#include "app/TinyApp.h"
#include "core/UserManager.h"
#include "engine/Sprite.h"
#include "rig/Search.h"

namespace {

using StartUp = TinyApp;
using testing::ElementsAre;

TEST_F(StartUp, TheSplashWarmsUpSpeechAndStaysUntilTheTitleIsLoaded) {
    launchApp();
    rig->wait(2);
    EXPECT_EQ(rig->sceneName(), "SplashScene");
    // Called twice on purpose: the second call must not build another title.
    finishPreload();
    finishPreload();
    rig->wait(1);
    EXPECT_EQ(rig->sceneName(), "Title");
    EXPECT_EQ(titlesMade, 1);

    std::vector<std::string> calls;
    for (const auto& call : rig->journal().ofKind("host"))
        calls.push_back(call["method"].asString());
    EXPECT_THAT(calls, ElementsAre("secureVoiceData", "warmup"));
}

TEST_F(StartUp, TheSplashIsInTheHostsLanguageOrElseInEnglish) {
    const std::pair<const char*, const char*> cases[] = {{"ur", "System/tarsaschool_ur.png"},
                                                         {"fr", "System/tarsaschool_en.png"},
                                                         {"", "System/tarsaschool_en.png"}};
    for (const auto& [language, picture] : cases) {
        // Without a curriculum of its language, the app has no levels.
        launchApp({.language = language, .toleratesMissingFiles = true});
        rig->step();
        ASSERT_EQ(rig->sceneName(), "SplashScene");
        EXPECT_EQ(find<Sprite>()->picture(), picture) << language;
    }
}

// The title replaces the splash after a single frame, before the host has been called. Both calls
// still arrive within 0.2 seconds, so the warm-up must not depend on the splash being on show.
TEST_F(StartUp, ATitleThatIsLoadedEarlyDoesNotWaitForTheWarmUpNorCancelIt) {
    launchApp();
    finishPreload();
    rig->step();
    EXPECT_EQ(rig->sceneName(), "Title");
    EXPECT_THAT(rig->journal().ofKind("host"), testing::IsEmpty());
    rig->wait(0.2f);
    EXPECT_THAT(rig->journal().ofKind("host"), testing::SizeIs(2));
}

TEST_F(StartUp, ALaunchStringStartsTheQuizAndLeavingItBringsTheTitleOnce) {
    launchApp({.launch = "Pre-Test"});
    rig->waitForGame();
    finishPreload();
    rig->wait(1);
    EXPECT_EQ(rig->sceneName(), "PreTest");
    // The string is used up, so it cannot start the quiz again.
    EXPECT_EQ(rig->host().launchString, "");
    EXPECT_THAT(rig->journal().recordLines(), ElementsAre("game_Begin(, 0, )"));

    goBack();
    rig->wait(1);
    EXPECT_EQ(rig->sceneName(), "Title");
    // The title is alone on the stage, with no quiz or splash left beneath it.
    EXPECT_EQ(stage().depth(), 1);
    EXPECT_EQ(titlesMade, 1);
}

TEST_F(StartUp, AQuizLaunchedOverAGameLeadsBackToTheSceneBeneath) {
    openTitle();
    rig->start("Tiny", 2);
    rig->background();
    // Case counts: "pre-test" leads to "PostTest", whereas "Pre-Test" leads to "PreTest".
    rig->host().launchString = "pre-test";
    rig->foreground();
    rig->waitForGame();
    EXPECT_EQ(rig->sceneName(), "PostTest");

    goBack();
    rig->wait(1);
    // Tiny is gone as well, and the title is the one made at the start.
    EXPECT_EQ(rig->sceneName(), "Title");
    EXPECT_EQ(titlesMade, 1);
}

TEST_F(StartUp, ReturningToTheForegroundResumesTheTitleForTheNewUser) {
    struct Title : Layer {
        void resume() override { keysSeen.push_back(currentUser().getCurrentLevelIDKey()); }
        std::vector<std::string> keysSeen;
    };
    launchApp();
    const Ref<Title> title = create<Title>();
    title->setTag(Screens::kTitleTag);
    // Has to be set before finishPreload(), which is when the title gets built.
    screens().title = [&] { return sceneWith(title); };
    finishPreload();
    rig->waitForTitle();

    rig->background();
    rig->host().user = "guest";
    rig->foreground();
    // One resume when the title first shows and one on return, the second already with the new
    // user's key.
    EXPECT_THAT(title->keysSeen, ElementsAre("child_currentLevelID", "guest_currentLevelID"));
}

}  // namespace

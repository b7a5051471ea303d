/*
 * Follows the app's films from their start to the scene that comes after them: a tutorial leads to
 * its game and then the title, the welcome film straight to the title. The Tutorial fixture
 * supplies a small curriculum and the shared steps, while the Welcome tests build their own rigs
 * and start the film by calling checkOpeningVideo on the splash scene. Film boxes are measured
 * only after settle(), once the scene has been reached.
 */
#include "app/SplashScene.h"
#include "core/CCAppController.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/VideoView.h"
#include "menus/MenuRig.h"
#include "menus/video/TutorialVideoScene.h"
#include "rig/WindowShapes.h"

using namespace testing;

namespace {

// Bounds the wait for a film to end, and serves as a pause long enough for a closed film to have
// ended too.
constexpr Seconds kLongestFilm = 60;

class Tutorial : public Test {
protected:
    void waitForTutorial() {
        rig.waitFor<TutorialVideoScene>();
        rig.settle();
    }

    // Going back from the game must land on the title, so the tutorial may not remain beneath the
    // game.
    void expectGameThenTitle() {
        rig.waitForGame();
        EXPECT_EQ(rig.sceneName(), "CountingScene");
        rig.goBack();
        EXPECT_EQ(rig.sceneName(), "MainScene");
    }

    // The frame stands below the middle of the window, so its lower edge is the first to meet one.
    static void expectFilmInWholeFrameAsLargeAsFits() {
        const Rect frame = findPicture("image_frame")->worldBox();
        const Rect film = find<VideoView>()->worldBox();
        EXPECT_NEAR(film.midX(), frame.midX(), 0.5);
        EXPECT_NEAR(film.midY(), frame.midY(), 0.5);
        EXPECT_LT(frame.midY(), winSize().height / 2);
        // With its centre at a height of 800, for example, a frame can be at most 1600 high before
        // its lower edge passes 0. Touching 0 while the other edges stay inside therefore means
        // that it cannot grow.
        EXPECT_NEAR(frame.minY(), 0, 0.5);
        EXPECT_LE(frame.maxY(), winSize().height);
        EXPECT_GE(frame.minX(), 0);
        EXPECT_LE(frame.maxX(), winSize().width);
    }

    // The curriculum is cut down to one math level with one day and one game, so level M 0, day 1,
    // index 0 can only mean Counting.
    MenuRig rig{{.files = {{"localized/curriculumdata_en.tsv",
                            "level\ten-US\tMath\tM\t0\t1\nday\t1\t1\ngame\tCounting\t1\t-\n"}}}};
};

TEST_F(Tutorial, AFirstLessonMustBeWatchedToItsEnd) {
    rig.waitForTitle();
    launcher().startCurriculumGame(levelID('M', 0), 1, 0);
    waitForTutorial();
    EXPECT_FALSE(findPicture("button_close"));
    EXPECT_EQ(find<VideoView>()->source(), "TutorialVideo/fEnlow Tutorial - Counting.m4v");
    expectFilmInWholeFrameAsLargeAsFits();
    expectGameThenTitle();
    EXPECT_THAT(rig.journal().records("gameTutorialVideo_Begin"), SizeIs(1));
    EXPECT_THAT(rig.journal().records("gameTutorialVideo_End"), SizeIs(1));
}

TEST_F(Tutorial, ClosingItLeadsToTheGameAndLogsNoEnd) {
    rig.launch("Counting", 1);
    waitForTutorial();
    rig.tapPicture("button_close");
    // Waiting this long after the close would bring out a late end of the film, which could log an
    // End record or disturb the game.
    rig.wait(kLongestFilm);
    expectGameThenTitle();
    EXPECT_THAT(rig.journal().records("gameTutorialVideo_End"), IsEmpty());
}

TEST_F(Tutorial, AMissingFilmIsPassedOver) {
    rig.waitForTitle();
    // The scene is given the creator of the game that follows it, and must still use it when there
    // is no film to play.
    const SceneCreator game = CCAppController::getGameCreator("Counting", 2, "");
    stage().push(TutorialVideoScene::createSceneWithCustomFileName("gone.m4v", game, false));
    rig.wait(5);
    EXPECT_FALSE(find<TutorialVideoScene>());
    expectGameThenTitle();
}

TEST(Welcome, IsMarkedAsPlayedAtOnceAndLeadsToTheTitle) {
    MenuRig rig;
    rig.waitFor<SplashScene>().checkOpeningVideo();
    rig.settle();
    // The mark is read while the film is still on screen, so it cannot depend on the film reaching
    // its end.
    EXPECT_TRUE(store::getBool("child_welcomeVideoPlayed"));
    EXPECT_THAT(rig.journal().hostCalls("playVideoPlayer"), SizeIs(1));
    EXPECT_NEAR(find<VideoView>()->worldBox().size.height, 1440, 0.1);
    EXPECT_NEAR(find<VideoView>()->worldBox().midY(), 903.3, 0.1);

    rig.waitUntil([&] { return rig.sceneName() == "MainScene"; }, "the title", kLongestFilm);
    // More than five seconds must have passed, which rules out a film that was skipped; a depth of
    // 1 means that the splash scene is not left under the title.
    EXPECT_GT(rig.now(), 5);
    EXPECT_EQ(stage().depth(), 1);
}

// Lifted as the rules lift it, the film left a black band 10 pixels high under it at 16:9, where it
// fills the window, and its top was cut by the window's edge.
TEST(Welcome, TheFilmStaysWholeInEveryWindow) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(shapeName({width, height}));
        MenuRig rig({.width = width, .height = height});
        rig.waitFor<SplashScene>().checkOpeningVideo();
        rig.settle();
        const Rect film = find<VideoView>()->worldBox();
        EXPECT_GE(film.minY(), -0.5);
        EXPECT_LE(film.maxY(), winSize().height + 0.5);
        EXPECT_GE(film.minX(), -0.5);
        EXPECT_LE(film.maxX(), winSize().width + 0.5);
        // The larger of the two ratios must be 1, so the film fills the window in at least one
        // direction. A film of 1600 by 900 in a window of 1600 by 1200 gives 1 and 0.75, which
        // passes.
        EXPECT_NEAR(
            std::max(film.size.width / winSize().width, film.size.height / winSize().height), 1,
            1e-3);
    }
}

}  // namespace

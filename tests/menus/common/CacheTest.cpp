/*
 * Launches the menus with chosen files and progress, then looks at which creature sheets are in
 * the texture cache and when loading reports its end. Files and progress go into the rig's
 * options, because the splash loads sheets during launch. The tests then ask the cache, the
 * journal or the name of the scene.
 */
#include "core/UserManager.h"
#include "engine/Files.h"
#include "engine/TextureCache.h"
#include "menus/MenuRig.h"
#include "menus/common/CacheManager.h"

using namespace testing;

namespace {

// A curriculum whose last level in the order of IDs is the fish bowl, and a picture for that.
RigOptions endingWithFishBowl(const std::string& picture) {
    return {.files = {{"localized/curriculumdata_en.tsv",
                       "level\ten-US\tMath\tM\t0\t0\nlevel\ten-US\tMath\tM\t11\t0\n"},
                      {"BirdAnimation/Bird23/fishpresent.png", picture}},
            .toleratesMissingFiles = true};
}

std::string anyPicture() {
    const MenuRig rig;
    return files::read("BirdAnimation/fishpresent_disabled.png");
}

TEST(Cache, ReportsOnceAndOnlyWhenEverySheetIsDone) {
    // The last sheet is given once as a real picture and once as bytes that are none. A failed
    // load has to count as done too, or the report would not come.
    for (const std::string& picture : {anyPicture(), std::string("not a picture")}) {
        MenuRig rig(endingWithFishBowl(picture));
        rig.waitForTitle();
        ASSERT_TRUE(textureCache().contains("BirdAnimation/Bird2/Bird2-0.png"));

        int reports = 0;
        CacheManager::getInstance().loadBirdCache([&] { ++reports; });
        EXPECT_EQ(reports, 0) << "the sheet that was cached is not the last";
        rig.wait(1);
        EXPECT_EQ(reports, 1);
        EXPECT_THAT(rig.journal().records("curriculumChoice_Begin"), SizeIs(1));
    }
}

TEST(Cache, LoadsTheFirstLevelAndTheOpenOnesWithTheirCrowns) {
    RigOptions options = withLevelsUpTo(2);
    options.beforeLaunch = [] {
        // Level 1 is open and its day 3 cleared, so Bird5 comes as the crowned sheet in place of
        // the plain one. Level 2 stays closed, and Bird4 is left out.
        currentUser().setLevelOpen(levelID('L', 1));
        currentUser().setDayCleared(levelID('L', 1), 3);
    };
    const MenuRig rig(options);
    EXPECT_TRUE(textureCache().contains("BirdAnimation/Bird1/Bird1-0.png"));
    EXPECT_TRUE(textureCache().contains("BirdAnimation/Bird5/Bird5-crown-0.png"));
    EXPECT_FALSE(textureCache().contains("BirdAnimation/Bird5/Bird5-0.png"));
    EXPECT_FALSE(textureCache().contains("BirdAnimation/Bird4/Bird4-0.png"));
}

TEST(Cache, TheSplashMovesOnWhenThereIsNothingToLoad) {
    MenuRig rig({.hidden = {"BirdAnimation/Bird1/Bird1-0.png"}});
    rig.waitForTitle();
    EXPECT_EQ(rig.sceneName(), "MainScene");
}

}  // namespace

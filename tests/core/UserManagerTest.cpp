/*
 * Checks how progress is stored per user and per level, and what is worked out from it against a
 * small curriculum. Tests write through the UserManager and look either at its answers or straight
 * at the store. The exact keys matter, since progress that is already saved can be found again
 * only under the same names.
 */
#include "core/UserManager.h"

#include "support/BareApp.h"

namespace {

// The IDs are put together from the language, letter and number of the level records below.
const std::string kLevel = "en-US_L_1";
const std::string kOtherLevel = "en-US_L_5";

struct Progress : BareApp {
    // Level L 1 has three days, the last without games, and level L 5 has no days at all, which
    // gives the ratio tests their edge case.
    Progress() {
        addCurriculum("en",
                      "level\ten-US\tLiteracy\tL\t1\t3\n"
                      "day\t1\t2\ngame\tA\t1\t-\ngame\tB\t1\t-\n"
                      "day\t2\t1\ngame\tA\t2\t-\n"
                      "day\t3\t0\n"
                      "level\ten-US\tLiteracy\tL\t5\t0\n");
    }
};

TEST_F(Progress, IsStoredUnderExactlyTheseKeys) {
    UserManager& user = currentUser();
    user.setCurrentLevelID(kLevel);
    user.setCurrentDay(kLevel, 2);
    user.setLevelOpen(kLevel);
    user.setDayCleared(kLevel, 1);
    user.setPretestProgressType(kLevel, PretestProgressType::Failed);
    // Must leave no key behind: the expected values hold a pretest entry for the first level only.
    user.setPretestProgressType(kOtherLevel, PretestProgressType::Failed);
    user.setGuideCoopStatus(GuideStatus::Started);
    user.setGuideDayStatus(GuideStatus::Finished);
    user.setSpecialCourseCurrentProgress(kLevel, 3, 4);
    user.setFishPresentCurrentProgressLevel(kLevel, 5);
    user.setFishPresentCurrentProgressIndex(kLevel, 6, 7);
    user.setFishPresentLightOn('M');
    user.setFishPresentEnable(kLevel, true);
    user.finishTutorial();
    // From here on the fish present setters must not write, so the 5 and the 7 stored above
    // survive the two 9s.
    user.gameTestingMode = true;
    user.setFishPresentCurrentProgressLevel(kLevel, 9);
    user.setFishPresentCurrentProgressIndex(kLevel, 6, 9);

    // The whole store is compared, so an extra key fails the test too. Some keys join the user
    // name without an underscore, and that is part of the stored form. The first two entries
    // belong to no user and are not written by the calls above.
    const store::Values expected = {
        {"LocaleCode", "en-US"},
        {"lastAppVersion", "2.0"},
        {"ana_currentLevelID", kLevel},
        {"ana_currentDay_en-US_L_1", 2},
        {"ana_levelOpen_en-US_L_1", true},
        {"ana_dayCleared_en-US_L_1_1", true},
        {"anapretest_progress_en-US_L_1", 2},
        {"anaguide_coop_flag", 1},
        {"anaguide_day_flag", 2},
        {"ana_SCCurrentProgress_en-US_L_1_3", 4},
        {"ana_FPCurrentProgressLevel_en-US_L_1", 5},
        {"ana_FPCurrentProgressIndex_en-US_L_1_6", 7},
        {"ana_FPLight_M", true},
        {"ana_FPEnable_en-US_L_1", true},
        {"anahasPlayedMenuTutorial", true},
    };
    EXPECT_EQ(store::all(), expected);
}

TEST_F(Progress, TheCurrentDayOfOneLevelNeverAnswersForAnother) {
    UserManager& user = currentUser();
    user.setCurrentLevelID(kLevel);
    user.setCurrentDay(kLevel, 2);
    // Nothing is stored for this level yet, so it starts at day 1.
    EXPECT_EQ(user.getCurrentDay(kOtherLevel), 1);
    EXPECT_EQ(user.getCurrentDay(kLevel), 2);

    // The same number as the other level already has, so a check for "no change" that mixed up the
    // levels would skip this write.
    user.setCurrentDay(kOtherLevel, 2);
    EXPECT_EQ(store::getInt("ana_currentDay_en-US_L_5"), 2);
    user.setCurrentDay(kOtherLevel, 3);
    EXPECT_EQ(user.getCurrentDay(kLevel), 2);
}

TEST_F(Progress, AnotherUserSeesNothingOfIt) {
    UserManager& user = currentUser();
    user.setCurrentLevelID(kLevel);
    user.setCurrentDay(kLevel, 3);
    fakeHost->user = "ben";
    // The manager has to be told to ask the host for the name again.
    user.refreshUsername();
    EXPECT_EQ(user.getCurrentLevelID(), "");
    EXPECT_EQ(user.getCurrentDay(kLevel), 1);
}

TEST_F(Progress, IsMeasuredAgainstAllDaysButTheLast) {
    UserManager& user = currentUser();
    // Only the last day is cleared, and that alone clears the level. The ratio divides this one
    // day by the two days before the last, which makes 0.5.
    user.setDayCleared(kLevel, 3);
    EXPECT_TRUE(user.isLevelCleared(kLevel));
    EXPECT_EQ(user.ratioDayCleared(kLevel), 0.5f);
    EXPECT_FALSE(user.isLevelCleared("unknown"));
    // A level without days counts as complete, so the ratio never divides by a count below one.
    EXPECT_EQ(user.ratioDayCleared(kOtherLevel), 1.0f);

    // Runs one past both ends of the level: 0 and 4 are no days of it and must give false.
    for (int day = 0; day <= 4; ++day) {
        EXPECT_EQ(user.checkIfNextDayIsAvailable(kLevel, day), day == 2 || day == 3) << day;
    }
}

TEST_F(Progress, IsErasedOnlyWhenTheErasingVersionFirstMeetsIt) {
    // 1.0.2 is the version that erases. It does so when it meets progress from 1.0.1, but not on
    // its own next start, and 1.0.3 leaves progress from 1.0.2 alone.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.0.1", "1.0.2", false}, {"1.0.2", "1.0.2", true}, {"1.0.2", "1.0.3", true}};
    for (const auto& [stored, running, kept] : cases) {
        fakeHost->version = running;
        restart();
        // The old values must be in the store after the restart and before currentUser() is first
        // called, since that call compares the versions.
        store::setString("lastAppVersion", stored);
        store::setBool("ana_levelOpen_en-US_L_1", true);
        EXPECT_EQ(currentUser().isLevelOpen(kLevel), kept) << stored << " to " << running;
        EXPECT_EQ(store::getString("lastAppVersion"), running);
    }
}

}  // namespace

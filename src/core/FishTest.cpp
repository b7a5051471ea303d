/*
 * Builds the name of the next fish-bowl test from the current user's stored fish level and index,
 * and has the launcher start it. The count of tries is one number in memory for both courses;
 * startFishTest neither reads nor changes it, so callers must reset and increase it themselves.
 */
#include "core/FishTest.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Singleton.h"
#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "locale/LanguageManager.h"

namespace {

struct FishTestTries {
    int count = 0;
};

}  // namespace

std::string fishBowlLevelID(char course) {
    return makeLevelID(currentLanguageTag(), course, kFishBowlLevel);
}

void startFishTest(char course) {
    const std::string game(course == kMathCourse ? playnames::kEggQuizMath
                                                 : playnames::kEggQuizLiteracy);
    const std::string bowl = fishBowlLevelID(course);
    const int fishLevel = currentUser().getFishPresentCurrentProgressLevel(bowl);
    // The closing "_" keeps fish level 1 from also counting the tests of level 10.
    const std::string prefix = fmt::format("{}_{}_", kFishTestPrefix, fishLevel + 1);
    const auto testCount = std::ranges::count_if(
        GameCatalog::shared().levelsOf(game),
        [&](const GameLevel& level) { return level.parameter.starts_with(prefix); });

    int index = currentUser().getFishPresentCurrentProgressIndex(bowl, fishLevel);
    // Stored index 4 with three tests gives 4 % 3 = 1, so fish level 0 starts "fishtest_1_2". The
    // guard avoids dividing by zero when no test matches.
    if (testCount > 0) index %= testCount;
    launcher().startGame(game, kFishBowlLevel, prefix + std::to_string(index + 1));
}

int getTryCountFishTest() {
    return singleton<FishTestTries>().count;
}

void increaseTryCountFishTest() {
    ++singleton<FishTestTries>().count;
}

void resetTryCountFishTest() {
    singleton<FishTestTries>().count = 0;
}

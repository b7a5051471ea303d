/*
 * Decides whether a day is complete and how many coins it earns, reading the current user's
 * progress and changing nothing. rewardFor tries the cases from the most special to the plainest
 * and leaves completed special-course days to specialRewardFor.
 */
#include "menus/gameselect/DayReward.h"

#include "core/UserManager.h"

namespace {

constexpr int kEggQuizCoins = 10;
constexpr int kMiniTestCoins = 8;
constexpr int kFirstPlacementCoins = 100;
constexpr int kPlacementCoins = 200;
constexpr int kLastPlacementLevel = 4;
constexpr int kSpecialCourseCoins = 200;
constexpr int kSpecialDayCoins = 20;
constexpr int kRepeatedSpecialDayCoins = 10;

DayReward specialRewardFor(const LevelCurriculum& level, int day) {
    const bool isLastDay = level.findDay(day)->dayOrdinal == level.numDays;
    // Once the level is cleared, its last day falls through to the ordinary rate: 10 coins if that
    // day was cleared before.
    if (isLastDay && !currentUser().isLevelCleared(level.levelID)) {
        return {kSpecialCourseCoins, /*levelBonus=*/true};
    }
    const bool isRepeated = currentUser().isDayCleared(level.levelID, day);
    return {isRepeated ? kRepeatedSpecialDayCoins : kSpecialDayCoins};
}

}  // namespace

bool isSpecialDayDone(const LevelCurriculum& level, int day) {
    return level.levelNumber == kSpecialCourseLevel &&
           currentUser().getSpecialCourseCurrentProgress(level.levelID, day) >=
               level.findDay(day)->numGames;
}

bool areAllGamesCleared(const LevelCurriculum& level, int day) {
    for (int game = 0; game < level.findDay(day)->numGames; ++game) {
        if (!currentUser().isGameCleared(level.levelID, day, game)) return false;
    }
    return true;
}

// The first match wins. A passed placement pays 100 coins on level 1 and 200 on levels 2 to 4,
// whatever the day holds; from level 5 on the day itself counts, so a plain day of 5 games pays 5
// coins.
DayReward rewardFor(const LevelCurriculum& level, int day) {
    if (isSpecialDayDone(level, day)) return specialRewardFor(level, day);
    if (currentUser().getPretestProgressType(level.levelID) == PretestProgressType::Passed &&
        level.levelNumber <= kLastPlacementLevel) {
        return {level.levelNumber == 1 ? kFirstPlacementCoins : kPlacementCoins};
    }
    const DayCurriculum& record = *level.findDay(day);
    // Asked before isEggQuiz, so a day marked as both pays 8 coins and not 10.
    if (record.isMiniTest) return {kMiniTestCoins};
    return {record.isEggQuiz ? kEggQuizCoins : record.numGames};
}

/*
 * Works out from the user's cleared days which games are open for free choice, and which day is
 * current and how far the level is open. The list of games is built afresh and compared with the
 * caller's previous one, which is how a game comes to be new. Both advancing functions also write
 * the user's stored day, but only when it has changed.
 */
#include "menus/day/DayProgress.h"

#include <algorithm>

#include "core/UserManager.h"
#include "menus/day/DayParts.h"

namespace {

// A level of 0 or less is left out, which lets an `openCount` of 0 mean shut.
bool isFreeChoice(const GameDescription& game) {
    return game.gameLevel > 0 && !game.isEggQuiz() && game.gameName != playnames::kComprehension;
}

// From `day` on; one past the last day when all the rest are cleared.
int firstUnclearedDay(const LevelCurriculum& level, int day) {
    while (day <= level.numDays && currentUser().isDayCleared(level.levelID, day)) ++day;
    return day;
}

// Not counting the level's last day; 0 when there is none.
int lastClearedDay(const LevelCurriculum& level) {
    int day = std::max(level.numDays - 1, 0);
    while (day > 0 && !currentUser().isDayCleared(level.levelID, day)) --day;
    return day;
}

int lastDayReachedFrom(const LevelCurriculum& level, int day) {
    return currentUser().checkIfNextDayIsAvailable(level.levelID, day) ? day + 1 : day;
}

}  // namespace

FreeChoices listFreeChoices(const LevelCurriculum& level, const FreeChoiceInfos& previous) {
    FreeChoices choices;
    for (int day = 1; const DayCurriculum* record = level.findDay(day); ++day) {
        const bool isCleared = currentUser().isDayCleared(level.levelID, day);
        for (const GameDescription& game : record->games) {
            if (!isFreeChoice(game)) continue;
            // A game missing from the previous list is never new, so a list made against an empty
            // one announces nothing.
            const auto before = previous.find(game.gameName);
            const bool isNew =
                isCleared && before != previous.end() && before->second.openCount < game.gameLevel;
            // Asked before the entry is made below, so that only the first day with the game
            // counts.
            if (isNew && !choices.infos.contains(game.gameName)) choices.hasNewGame = true;

            FreeChoiceInfo& info = choices.infos[game.gameName];
            info.targetCount = std::max(info.targetCount, game.gameLevel);
            if (isCleared) info.openCount = std::max(info.openCount, game.gameLevel);
            if (isNew) info.isNew = true;
        }
    }
    return choices;
}

DayPosition advanceCurrentDay(const LevelCurriculum& level) {
    const int stored = currentUser().getCurrentDay(level.levelID);
    // With all of five days cleared the search ends at 6, which is held to 5.
    const int day = std::min(firstUnclearedDay(level, std::max(stored, 1)), level.numDays);
    if (day != stored) currentUser().setCurrentDay(level.levelID, day);
    return {day, isSpecialCourseID(level.levelID) ? day : lastDayReachedFrom(level, day)};
}

DayPosition advanceCurrentDayWrapping(const LevelCurriculum& level) {
    const int start = std::max(currentUser().getCurrentDay(level.levelID), 1);
    int day = firstUnclearedDay(level, start);
    if (day != start) {
        // With five days, 4 stored and only day 2 uncleared, the search runs to 6, begins again at
        // 1 and gives 2; `start` keeps day 4 available.
        if (day > level.numDays) day = firstUnclearedDay(level, 1);
        currentUser().setCurrentDay(level.levelID, day);
    }
    const int furthest = std::max({start, lastClearedDay(level), lastDayReachedFrom(level, day)});
    return {day, std::min(furthest, level.numDays)};
}

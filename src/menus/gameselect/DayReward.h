// Whether the current user has completed a day, and what that is worth.
#pragma once

#include "core/Curriculum.h"

struct DayReward {
    int coins = 0;
    // For the last day of the special course, the first time.
    bool levelBonus = false;
};

// `day` is a position in the level, from 1, and must exist.

// Whether it is a day of the special course on which as many games were completed as it has.
bool isSpecialDayDone(const LevelCurriculum& level, int day);
// True for a day without games.
bool areAllGamesCleared(const LevelCurriculum& level, int day);
// To be asked before the day is marked as cleared.
DayReward rewardFor(const LevelCurriculum& level, int day);

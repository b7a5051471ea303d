// What the day boards make of the current user's progress in a level. Days count from 1.
#pragma once

#include <map>
#include <string>

#include "core/Curriculum.h"

struct FreeChoiceInfo {
    int openCount = 0;    // the game's highest level on a cleared day; 0 keeps it shut
    int targetCount = 0;  // its highest level on any day
    bool isNew = false;   // `openCount` has risen since the list before

    bool isAvailable() const { return openCount > 0; }
    bool operator==(const FreeChoiceInfo&) const = default;
};

// By game name.
using FreeChoiceInfos = std::map<std::string, FreeChoiceInfo>;

struct FreeChoices {
    FreeChoiceInfos infos;
    // Whether some game is new by the first day that has it.
    bool hasNewGame = false;
};

FreeChoices listFreeChoices(const LevelCurriculum& level, const FreeChoiceInfos& previous);

struct DayPosition {
    int currentDay = 0;
    int lastAvailableDay = 0;
};

// Moves the stored current day past the cleared days that follow it, at most to the last day.
DayPosition advanceCurrentDay(const LevelCurriculum& level);
// The older board's rule: from beyond the last day it returns to the first that is not cleared,
// and stays beyond when there is none.
DayPosition advanceCurrentDayWrapping(const LevelCurriculum& level);

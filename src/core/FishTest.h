// Which fish-bowl test comes next, and how often it has been failed. The course scene starts the
// test, and the egg quiz starts it once more after a first failure.
#pragma once

#include <string>
#include <string_view>

// A fish-bowl test's level name is this, "_", the fish level, "_" and its number, both from 1.
inline constexpr std::string_view kFishTestPrefix = "fishtest";

// Under which the fish bowl of course 'L' or 'M' keeps its progress.
std::string fishBowlLevelID(char course);

// Starts the test that the stored progress points to, going round the tests of its fish level.
void startFishTest(char course);

// The failures shown since the course scene last started a test.
int getTryCountFishTest();
void increaseTryCountFishTest();
void resetTryCountFishTest();

// The rewards of the fish-bowl quizzes: fish for the literacy course, decorations for math.
#pragma once

#include <string_view>

struct FishReward {
    std::string_view id;
    std::string_view pictureStem;
    std::string_view slots;  // where a decoration may stand in the bowl, separated by commas
};

// The reward of quiz `number`, from 1 to 10; null for any other number or course.
const FishReward* findFishReward(char course, int number, bool rare);
const FishReward* findFishReward(std::string_view id);

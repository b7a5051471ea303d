// The number train's two problems of a level: five numbers to put in order from smallest to
// largest, then five others of which to find the largest. Each level has its rule for the numbers.
#pragma once

#include <vector>

#include "toolkit/ProblemBank.h"

inline constexpr int kNumberTrainLevels = 18;
inline constexpr int kNumberTrainChoices = 5;

// The five numbers of a problem in the order in which they lie on the ground; none for a level
// without a rule.
std::vector<int> pickNumbers(int level, int problemIndex);

class NumberTrainProblemBank : public ProblemBank {
public:
    Json::Value generateParameters(int level) override;
};

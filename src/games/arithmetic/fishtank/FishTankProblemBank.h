// The fish tank's problems. A level file lists the level's equations and options and names a
// format file, which says how many tanks stand above and below and how the equation is shown; a
// shared file holds the numbers that the extra cards may show.
#pragma once

#include <string>
#include <vector>

#include "toolkit/ProblemBank.h"

inline constexpr int kFishTankLevels = 11;
inline constexpr int kFishTankProblems = 5;
inline constexpr int kMostFishInATank = 10;

std::string fishTankLevelFile(int level);
std::string fishTankFormatFile(const std::string& format);
inline constexpr char kFishTankWrongFile[] = "FishTank/Problems/FT_Wrong.json";

// The three ways to stand the tanks.
enum class FishTankLayout { Joining, Splitting, Subtraction, None };
FishTankLayout layoutOf(int topTanks, int bottomTanks, bool isMinus);

// Why an equation cannot be played in that layout, or empty.
std::string equationFault(const std::vector<std::string>& tokens, FishTankLayout layout);

class FishTankProblemBank : public ProblemBank {
public:
    // An empty object when the level cannot be played, which is reported.
    Json::Value generateParameters(int level) override;
};

// What a board of line matching holds, decided without a picture: the objects in the order in
// which they are made, each with its picture, the sides of its stone that carry dots, and the
// group that it belongs to. Objects whose positions are equal modulo 4 belong together.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "toolkit/ProblemBank.h"

namespace linematching {

inline constexpr int kTwoRowObjects = 8;
inline constexpr int kThreeColumnObjects = 12;
inline constexpr int kRowLength = 4;
inline constexpr int kLevels = 12;

// Sides of a stone, as unit points, compared by value.
namespace Side {
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
}  // namespace Side

struct ObjectPlan {
    std::string imageName;
    std::vector<Vec2> dotSides;
    std::string label;     // in the answer log: "A-0" to "D-3"
    std::string matchKey;  // one letter for each group
};

// The board of a set; the set must have passed `setFault`.
std::vector<ObjectPlan> planBoard(const Json::Value& set, int objectCount);

// Why a level file cannot be played, or empty.
std::string levelFault(const Json::Value& level);
std::string setFault(const Json::Value& set, int objectCount);

std::string levelFile(int level);
// The member that the bank adds to a level's set, naming the file that the set was read from.
inline constexpr char kLevelFileKey[] = "LevelFile";

}  // namespace linematching

class LineMatchingProblemBank : public ProblemBank {
public:
    // The level file as it stands with its name under `kLevelFileKey`, or false when it is missing,
    // broken or cannot be played.
    Json::Value generateParameters(int level) override;
};

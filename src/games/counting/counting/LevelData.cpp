#include "games/counting/counting/LevelData.h"

#include <istream>

namespace zavedorovu::counting {
namespace {

constexpr int kMostOfAKind = 100;  // any more would lie in heaps

}  // namespace

// Added as wide numbers, since a table may hold anything.
Problem::Problem(int stoneCount, int branchValue)
    : count(int(std::int64_t(stoneCount) + branchValue)),
      stoneCount(stoneCount),
      branchValue(branchValue) {}

Problem Problem::fromInputStream(std::istream& in) {
    int stones = 0;
    int branches = 0;
    return in >> stones >> branches ? Problem(stones, branches) : Problem();
}

std::string Problem::fault() const {
    if (std::min(stoneCount, branchValue) < 0) return "a count is negative";
    if (std::max(stoneCount, branchValue) > kMostOfAKind) return "too many things for the field";
    return {};
}

std::vector<int> levelIDs() {
    return LevelData::defaultData().levelIDsFor(currentLanguageTag());
}

}  // namespace zavedorovu::counting

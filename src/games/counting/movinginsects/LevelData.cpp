#include "games/counting/movinginsects/LevelData.h"

#include <istream>

namespace zavedorovu::movinginsects {
namespace {

constexpr int kHighestCard = kCardCount - 1;
constexpr int kMostInsects = 100;  // any more would walk in heaps

// The smaller and the greater of two draws.
std::pair<int, int> twoNumbersUpTo(int highest) {
    return std::minmax({randomInt(1, highest), randomInt(1, highest)});
}

}  // namespace

// Reckoned as wide numbers, since a table may hold anything.
MainWork MainWork::plus(int lhs, int rhs) {
    return {"+", lhs, rhs, int(std::int64_t(lhs) + rhs)};
}

MainWork MainWork::minus(int lhs, int rhs) {
    return {"-", lhs, rhs, int(std::int64_t(lhs) - rhs)};
}

MainWork MainWork::randomPlusWork() {
    const auto [smaller, greater] = twoNumbersUpTo(kHighestCard - 1);
    return plus(kHighestCard - greater, smaller);
}

MainWork MainWork::randomMinusWork() {
    const auto [smaller, greater] = twoNumbersUpTo(kHighestCard);
    return minus(greater, smaller);
}

MainWork MainWork::randomWork() {
    return randomChance() ? randomMinusWork() : randomPlusWork();
}

MainWork MainWork::fromInputStream(std::istream& in) {
    std::string keyword;
    if (!(in >> keyword)) in.clear(std::ios::eofbit);

    if (keyword == "PLUS" || keyword == "MINUS") {
        int lhs = 0;
        int rhs = 0;
        in >> lhs >> rhs;
        return keyword == "PLUS" ? plus(lhs, rhs) : minus(lhs, rhs);
    }
    if (keyword == "RANDOM_PLUS") return randomPlusWork();
    if (keyword == "RANDOM_MINUS") return randomMinusWork();
    return randomWork();
}

std::string MainWork::fault() const {
    if (std::min(LHS, RHS) < 0) return "an operand is negative";
    if (std::max(LHS, RHS) > kMostInsects) return "too many insects for the field";
    if (Answer < 0 || Answer > kHighestCard) return "no card shows the answer";
    return {};
}

}  // namespace zavedorovu::movinginsects

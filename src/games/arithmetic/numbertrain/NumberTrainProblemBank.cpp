/*
 * Makes the two problems of a level as JSON from a table of number rules. A level picks its rule,
 * the rule gives five different numbers, and these are stored shuffled or as drawn for the pieces,
 * together with the answers in the order in which the cars expect them. A level outside the table
 * gives an empty problem list and a count of 0.
 */
#include "games/arithmetic/numbertrain/NumberTrainProblemBank.h"

#include <algorithm>

#include "base/Random.h"

namespace {

enum class Kind { Fixed, Run, Draws };

// Numbers of the form first + step * k for k from 0 to 4, with `first` = start * scale drawn
// from the range; or five different draws from the range.
struct Rule {
    Kind kind;
    int low;
    int high;
    int scale = 1;
    int step = 1;
};

// Indexed by level - 1. Level 10, {Run, 1, 2, 3, 3}, draws a start of 1 or 2, so first is 3 or 6
// and the numbers are 3, 6, 9, 12, 15 or 6, 9, 12, 15, 18.
constexpr Rule kRules[kNumberTrainLevels] = {
    {Kind::Fixed, 1, 1},       {Kind::Fixed, 6, 6},       {Kind::Run, 2, 6},
    {Kind::Fixed, 2, 2, 1, 2}, {Kind::Draws, 1, 10},      {Kind::Run, 11, 16},
    {Kind::Run, 6, 16},        {Kind::Draws, 1, 20},      {Kind::Run, 10, 12, 1, 2},
    {Kind::Run, 1, 2, 3, 3},   {Kind::Run, 20, 46},       {Kind::Run, 4, 6, 5, 5},
    {Kind::Run, 7, 12, 3, 3},  {Kind::Run, 1, 6, 10, 10}, {Kind::Draws, 1, 50},
    {Kind::Run, 60, 96},       {Kind::Run, 1, 16, 5, 5},  {Kind::Draws, 60, 100},
};

std::vector<int> distinctDraws(int low, int high) {
    std::vector<int> drawn;
    // Ends only if the range holds at least five different numbers; the narrowest Draws range in
    // the table, 1 to 10, holds ten.
    while (int(drawn.size()) < kNumberTrainChoices) {
        const int number = randomInt(low, high);
        if (std::find(drawn.begin(), drawn.end(), number) == drawn.end()) drawn.push_back(number);
    }
    return drawn;
}

Json::Value listOf(const std::vector<int>& numbers) {
    Json::Value list(Json::arrayValue);
    for (const int number : numbers) list.append(number);
    return list;
}

Json::Value problemOf(const char* type, const std::vector<int>& choices) {
    std::vector<int> sorted = choices;
    std::sort(sorted.begin(), sorted.end());
    Json::Value problem;
    problem["type"] = type;
    problem["choices"] = listOf(choices);
    // For "largest" the list is the largest and then the smallest, so 4, 9, 2, 7, 5 gives 9, 2;
    // the scene keeps only the first.
    problem["answers"] =
        type == std::string("largest") ? listOf({sorted.back(), sorted.front()}) : listOf(sorted);
    return problem;
}

}  // namespace

std::vector<int> pickNumbers(int level, int /*problemIndex*/) {
    if (level < 1 || level > kNumberTrainLevels) return {};
    const Rule& rule = kRules[level - 1];
    if (rule.kind == Kind::Draws) return distinctDraws(rule.low, rule.high);
    // Fixed needs no branch of its own: its low equals its high, so the draw has one outcome and
    // only the shuffle differs.
    const int first = randomInt(rule.low, rule.high) * rule.scale;
    std::vector<int> numbers;
    for (int index = 0; index < kNumberTrainChoices; ++index) {
        numbers.push_back(first + rule.step * index);
    }
    return shuffled(numbers);
}

Json::Value NumberTrainProblemBank::generateParameters(int level) {
    Json::Value problems(Json::arrayValue);
    const std::vector<int> ordering = pickNumbers(level, 0);
    const std::vector<int> largest = pickNumbers(level, 1);
    // problemOf reads the first and last of the sorted numbers, so it must not be given an empty
    // list.
    if (!ordering.empty()) {
        problems.append(problemOf("ascending", ordering));
        problems.append(problemOf("largest", largest));
    }
    Json::Value parameters;
    parameters["level"] = level;
    parameters["problems"] = problems;
    parameters["problemCount"] = int(problems.size());
    return parameters;
}

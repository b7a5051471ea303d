// The value patterns of the egg-quiz tables, such as "3~9" and "cat,dog,hen", and formulas made of
// them, such as "1~9+1~9=?".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/eggquiz/bank/Problem.h"

namespace EggQuiz {

// Both ends are included.
struct Range {
    int low = 0;
    int high = 0;

    bool contains(int value) const { return low <= value && value <= high; }
};

// Null unless the text is two whole numbers joined by "~".
std::optional<Range> parseRange(const std::string& text);

// One entry of a list or one number of a range; any other text stays as it is.
std::string checkRandom(const std::string& pattern);

// Operands and the signs + - x = in turn, with every operand drawn from its pattern. The last
// token is always an operand, though it may be empty.
Texts parseFomula(const std::string& formula);
// Works from left to right, as far as the first "=".
int executeFomula(const Texts& tokens);
std::string getFomulaString(const Texts& tokens);

// Whether the sum or difference that led from `first` to `result` needed a carry or a borrow.
bool checkRegrouping(int first, char op, int result);

// Joined by commas.
std::string getJoinString(const std::vector<int>& values);
// Empty values at the front leave no separator.
std::string getJoinString(const Texts& values, const std::string& separator);

}  // namespace EggQuiz

// The 29 problem types, grouped by the rule that draws their values.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace EggQuiz {

// Of a sequence, of numbers to put in order, and of a row of math cards.
constexpr int kNumbersInARow = 4;
// Operand, sign, operand, "=" and the gap.
constexpr std::size_t kTokensOfSimpleFormula = 5;

enum class Rule {
    Number,
    NumberAmongFour,
    BiggerOrSmaller,
    Sequence,
    Formula,
    BiggestOrSmallest,
    NumbersInOrder,
    Comparison,
    Shape,
    WordProblem,
    ShuffledOptions,
};

// Null for a name that is no problem type.
std::optional<Rule> ruleOf(std::string_view type);

}  // namespace EggQuiz

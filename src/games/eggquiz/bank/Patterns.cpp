/*
 * Turns the patterns of a table into concrete values, and works out and prints formulas. A formula
 * is cut into tokens, and each operand is drawn as it is cut. The evaluator and the joiner then
 * take that one token list, so a caller that keeps it gets a printed formula and a result that
 * agree; parsing the pattern again would draw other operands.
 */
#include "games/eggquiz/bank/Patterns.h"

#include <cstdint>
#include <limits>

#include "base/Ascii.h"
#include "base/MavoUtil.h"
#include "base/Random.h"

namespace EggQuiz {
namespace {

constexpr std::string_view kSigns = "+-x=";

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    if (text.empty() || !zavedorovu::parseInt(value, text)) return std::nullopt;
    return value;
}

int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

std::optional<Range> parseRange(const std::string& text) {
    const Texts ends = splitTrimmed(text, '~');
    if (ends.size() != 2) return std::nullopt;
    const auto low = wholeNumber(ends[0]);
    const auto high = wholeNumber(ends[1]);
    if (!low || !high) return std::nullopt;
    return Range{*low, *high};
}

// The list test comes first, so "1~3,7" yields the text "1~3" or "7": an entry that is picked is
// not drawn from again.
std::string checkRandom(const std::string& pattern) {
    if (pattern.find(kListSeparator) != std::string::npos) {
        return randomElement(MavoUtil::split(pattern, kListSeparator));
    }
    const auto range = parseRange(pattern);
    return range ? MavoUtil::itos(randomInt(range->low, range->high)) : pattern;
}

Texts parseFomula(const std::string& formula) {
    Texts tokens;
    std::string operand;
    for (const char c : formula) {
        if (kSigns.find(c) == std::string_view::npos) {
            operand += c;
            continue;
        }
        // An operand ends where a sign begins, and the exchange leaves it empty for the next one.
        tokens.push_back(checkRandom(std::exchange(operand, {})));
        tokens.emplace_back(1, c);
    }
    tokens.push_back(checkRandom(operand));
    return tokens;
}

// The signs have no precedence: "2+3x4=?" runs 2, 5, 20 and stops at the "=".
int executeFomula(const Texts& tokens) {
    std::int64_t value = 0;
    for (std::size_t i = 0; i < tokens.size() && tokens[i] != "="; ++i) {
        const std::string& token = tokens[i];
        // Moves `i` on to the operand, so that the loop does not take it for a token of its own. A
        // missing operand counts as 0.
        const auto nextOperand = [&] {
            return ++i < tokens.size() ? MavoUtil::stoi(tokens[i]) : 0;
        };
        if (token == "+") {
            value += nextOperand();
        } else if (token == "-") {
            value -= nextOperand();
        } else if (token == "*" || token == "x") {
            value *= nextOperand();
        } else {
            value = MavoUtil::stoi(token);
        }
        // Clamping at every step keeps both factors of the next product within an int, so the
        // 64-bit value cannot overflow.
        value = saturated(value);
    }
    return int(value);
}

std::string getFomulaString(const Texts& tokens) {
    return getJoinString(tokens, "");
}

// Compares digits from the units up. 17+5=22 carries because 7 > 2, and 52-38=14 borrows because 2
// < 4; 12+3=15 runs out of digits without either.
bool checkRegrouping(int first, char op, int result) {
    do {
        if (op == '+' && first % 10 > result % 10) return true;
        if (op == '-' && first % 10 < result % 10) return true;
        first /= 10;
        result /= 10;
    } while (first != 0 && result != 0);
    return false;
}

std::string getJoinString(const std::vector<int>& values) {
    return fmt::format("{}", fmt::join(values, ","));
}

std::string getJoinString(const Texts& values, const std::string& separator) {
    std::string joined;
    for (const std::string& value : values) {
        if (!joined.empty()) joined += separator;
        joined += value;
    }
    return joined;
}

}  // namespace EggQuiz

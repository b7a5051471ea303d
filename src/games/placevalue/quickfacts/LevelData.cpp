/*
 * Turns table rows into facts, finds those that cannot be solved, and gives the signs and level
 * names to show.
 */
#include "games/placevalue/quickfacts/LevelData.h"

#include <algorithm>

namespace zavedorovu::quickfacts {
namespace {

constexpr int kFirstChoice = 9;

}  // namespace

Problem Problem::fromRow(const Row& row) {
    Problem fact{
        .workSheet = row.number(2),
        .problem = row.number(3),
        .timeLimit = float(row.number(4)),
        .firstNumber = row.asWritten(5),
        .secondNumber = row.asWritten(6),
        .operatorSign = row.asWritten(7),
        .answer = row.asWritten(8),
    };
    fact.line = row.line();
    // Reads columns 9 to 23. Empty cells are passed over, so a gap in the row makes no blank gem
    // and the later choices close up.
    for (int column = kFirstChoice; column < kFirstChoice + kMostChoices; ++column) {
        if (std::string choice = row.asWrittenOr(column); !choice.empty()) {
            fact.examples.push_back(std::move(choice));
        }
    }
    return fact;
}

std::string Problem::fault() const {
    // Zero passes, as it means no limit; a fact with both faults reports only this one.
    if (timeLimit < 0) return "the time is negative";
    if (std::ranges::find(examples, answer) == examples.end()) return "no choice is the answer";
    return {};
}

std::string shownOperator(const std::string& sign) {
    if (sign == "*") return "x";
    if (sign == "/") return "÷";
    // A sign already turned into "x" or "÷" comes back unchanged, so converting twice does no
    // harm.
    return sign;
}

std::vector<std::string> levelIDs() {
    return LevelData::defaultData().levelCells().all();
}

}  // namespace zavedorovu::quickfacts

/*
 * Turns table rows into problems and checks that they can be played. `Data::fromRow` reads the
 * cells by position, `entries` and `cards` split the lists on demand, and `fault` names the first
 * thing wrong with a problem or gives an empty text. Its checks build on each other: the texts
 * must be known to be digits before the run is worked out in numbers.
 */
#include "games/shop/missingnumber/LevelData.h"

#include <algorithm>
#include <cstdint>

#include "base/MavoUtil.h"

namespace MissingNumber {
namespace {

constexpr int kColumns = 7;

bool isNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> trimmedPieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (const std::string& piece : MavoUtil::split(text, ',')) {
        pieces.push_back(MavoUtil::trim(piece));
    }
    return pieces;
}

// With the answer in its place, the run goes up or down by one step.
bool isEvenRun(const std::vector<std::string>& entries, const std::string& answer) {
    std::vector<std::int64_t> numbers;  // wide, since a table may hold anything
    for (const std::string& entry : entries) {
        numbers.push_back(MavoUtil::stoi(entry == kQuestion ? answer : entry));
    }
    // Every step must equal the first: 3, 4, ?, 6 with the answer 5 gives 1, 1, 1 and passes,
    // while with 7 the second step is 3 and fails. Fewer than three numbers leave nothing to
    // compare.
    for (std::size_t i = 2; i < numbers.size(); ++i) {
        if (numbers[i] - numbers[i - 1] != numbers[1] - numbers[0]) return false;
    }
    return true;
}

}  // namespace

Data Data::fromRow(const Row& row) {
    // More cells are allowed; the seventh, index 6, is the last one read.
    Row::require(row.size() >= kColumns, "the row has fewer than seven cells");
    Row::require(!row.text(0).empty(), "the row names no language");
    return {.level = row.number(1),
            .worksheet = row.number(2),
            .problem = MavoUtil::stoi(row.text(3)),
            .numberSequence = row.cells()[4],
            .cardList = row.text(5),
            .answer = row.text(6)};
}

std::vector<std::string> Data::entries() const {
    return trimmedPieces(numberSequence);
}

std::vector<std::string> Data::cards() const {
    if (hasDigitCards()) {
        std::vector<std::string> digits;
        for (int digit = 0; digit <= 9; ++digit) digits.push_back(MavoUtil::itos(digit));
        return digits;
    }
    return trimmedPieces(cardList);
}

std::string Data::fault() const {
    const std::vector<std::string> eggs = entries();
    if (int(eggs.size()) > kMostEggs) return "more than five eggs";
    if (std::ranges::count(eggs, kQuestion) != 1) return "not one \"?\" among the eggs";
    for (const std::string& egg : eggs) {
        if (egg != kQuestion && !isNumber(egg)) return "an egg's number is not made of digits";
    }
    if (!isNumber(answer)) return "the answer is not made of digits";
    // Each of the two slots takes one digit, so such an answer needs the ten digit cards. A longer
    // one has a single slot, which one card must fill whole.
    if (answer.size() == 2 && !hasDigitCards()) return "a two-digit answer is made of digit cards";
    if (answer.size() > 2 && hasDigitCards()) return "an answer of three digits needs a card list";
    if (!hasDigitCards()) {
        const std::vector<std::string> offered = cards();
        if (std::ranges::count(offered, answer) != 1) return "the cards hold the answer not once";
        for (const std::string& card : offered) {
            if (!isNumber(card)) return "a card's number is not made of digits";
        }
    }
    if (!isEvenRun(eggs, answer)) return "the answer is not the missing number of the run";
    return {};
}

}  // namespace MissingNumber

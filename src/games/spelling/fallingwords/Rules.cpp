/*
 * Picks the next word by chance and weighs the typed text against the falling words; the functions
 * keep no state of their own between calls.
 */
#include "games/spelling/fallingwords/Rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Random.h"

namespace zavedorovu::doravira {
namespace {

constexpr int kMostDraws = 20;
constexpr int kSecondsPerMinute = 60;
constexpr int kHundredths = 100;

}  // namespace

std::string drawWord(const WordList& words, const WordList& falling) {
    // The cap ends the search when all the words are falling already; by chance it may also end
    // while a free one is left.
    for (int draw = 0; draw < kMostDraws && !words.empty(); ++draw) {
        const std::string word = randomElement(words);
        if (std::ranges::find(falling, word) == falling.end()) return word;
    }
    return {};
}

Verdict judge(const std::string& typed, const WordList& falling) {
    Verdict verdict;
    for (size_t index = 0; index < falling.size(); ++index) {
        // A hit wins over a beginning seen earlier: "ca" against "cat" and "ca" is a hit at index
        // 1.
        if (falling[index] == typed) return {Verdict::Hit, index};
        if (falling[index].starts_with(typed)) verdict.kind = Verdict::OnTheWay;
    }
    return verdict;
}

std::string clockText(Seconds time) {
    const int seconds = int(time);
    return fmt::format("{:02}:{:02}.{:03}", seconds / kSecondsPerMinute,
                       seconds % kSecondsPerMinute, int((time - std::floor(time)) * kHundredths));
}

}  // namespace zavedorovu::doravira

/*
 * Picks the balls to offer for a problem and the slot that a dragged ball falls into. The offer
 * starts from the choice letters, is filled up with extra consonants and vowels to the problem's
 * counts, and is shuffled at the end.
 */
#include "games/spelling/spelling/Rules.h"

#include <algorithm>

#include "base/AARect.h"
#include "base/Random.h"

namespace zavedorovu::spelling {
namespace {

constexpr size_t kLongestWordOfLargeBalls = 4;
constexpr float kLeastOverlap = 0.7f;  // as a share of the smaller of ball and slot

void append(LetterList& list, const LetterList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Letters of one kind that the word does not need. Its own come in only when the others run out.
LetterList extraLetters(const Problem& problem, std::string_view kind, int wanted) {
    const auto isOfKind = [&](char letter) { return kind.find(letter) != kind.npos; };
    const int chosen = int(std::ranges::count_if(problem.choiceLetters(), isOfKind));
    // Choice letters count towards the total: 4 consonants wanted with 1 chosen gives 3 extras.
    // When more are chosen than wanted there are no extras, but the chosen ones all stay.
    const size_t count = std::max(wanted - chosen, 0);

    // If "cat" needs 5 extra vowels, the pool of e, i, o, u is too small. The whole kind is added,
    // and the 5 are drawn from 9, so a letter can occur twice.
    LetterList pool = lettersNotIn(kind, problem.Word);
    while (pool.size() < count) append(pool, lettersNotIn(kind, ""));
    return Random::sample(pool, count);
}

}  // namespace

BallSize ballSizeFor(std::string_view word) {
    return word.size() <= kLongestWordOfLargeBalls ? BallSize::Large : BallSize::Small;
}

LetterList lettersNotIn(std::string_view letters, std::string_view word) {
    LetterList list;
    for (const char letter : letters) {
        if (word.find(letter) == word.npos) list.emplace_back(1, letter);
    }
    return list;
}

LetterList ballLettersFor(const Problem& problem) {
    // Excludes nothing and keeps repeats, so each missing letter gets a ball of its own.
    LetterList letters = lettersNotIn(problem.choiceLetters(), "");
    append(letters, extraLetters(problem, kConsonants, problem.ConsonantCount));
    append(letters, extraLetters(problem, kVowels, problem.VowelCount));
    return shuffled(std::move(letters));
}

std::optional<size_t> slotUnder(const Rect& ball, const std::vector<Rect>& slots) {
    std::optional<size_t> best;
    float bestOverlap = kLeastOverlap;
    for (size_t index = 0; index < slots.size(); ++index) {
        // Measured against the smaller of the two, so a small ball wholly inside a large slot
        // scores 1.
        const float smallerArea = std::min(AARect(ball).area(), AARect(slots[index]).area());
        const float overlap = ball.overlapArea(slots[index]) / smallerArea;
        // An equal share passes, so exactly the least overlap is enough and a later slot wins a
        // tie.
        if (overlap < bestOverlap) continue;
        best = index;
        bestOverlap = overlap;
    }
    return best;
}

}  // namespace zavedorovu::spelling

// What the spelling game decides without a picture: which balls are offered, and where one drops.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/spelling/spelling/LevelData.h"

namespace zavedorovu::spelling {

// Texts of one letter each.
using LetterList = std::vector<std::string>;

inline constexpr std::string_view kConsonants = "bcdfghjklmnpqrstvwxyz";
inline constexpr std::string_view kVowels = "aeiou";

// One of these serves all the balls and slots of a problem.
enum class BallSize { Small, Large };
BallSize ballSizeFor(std::string_view word);

// The entries of `letters` that do not occur in `word`.
LetterList lettersNotIn(std::string_view letters, std::string_view word);

// The choice letters and as many others as the problem's counts ask for, shuffled.
LetterList ballLettersFor(const Problem& problem);

// The slot that a ball drops into: the one it overlaps most, if by enough; of equals, the last.
std::optional<size_t> slotUnder(const Rect& ball, const std::vector<Rect>& slots);

}  // namespace zavedorovu::spelling

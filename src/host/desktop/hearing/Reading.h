// How well a reading matched its text: the rules of the score, apart from the recogniser.
//
// The recogniser listens for the text's words among some common distractors, so it cannot wander
// off into the whole language, and the score is the share of the text's words that it heard in
// their order; a lone word is also listened for by itself. Words that its dictionary lacks are left
// out; a text with none left is judged on whether the child spoke at all.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hearing {

using Words = std::vector<std::string>;

constexpr int kFullScore = 100;
constexpr int kPassingScore = 30;

// Lower-case words of letters, digits and inner apostrophes; everything else separates them.
Words wordsOf(std::string_view text);

// The words that the recogniser may hear in a reading: the text's own that `isKnown` accepts, and
// the distractors, each once.
Words vocabularyFor(const Words& expected, const std::function<bool(const std::string&)>& isKnown);

// A grammar of any sequence of the words.
std::string grammarOf(const Words& vocabulary);

// 100 x the expected words heard in their order, over their number.
int readingScore(const Words& expected, const Words& heard);

// For a text without known words: full marks when there was speech for long enough.
int speechScore(double secondsOfSpeech);

}  // namespace hearing

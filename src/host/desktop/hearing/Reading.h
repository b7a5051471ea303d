// How well a reading matched its text: the rules of the score, apart from the recogniser.
//
// The recogniser listens for the text's words among some common short words, so that a misread
// word is heard as another rather than as the one expected; a lone word is heard as a choice of
// one among it and the words one sound away from it (hat for cat). The score is the
// weight of the text's words that it heard in their order over the weight of them all, where a
// little word ("the", "is", "a") weighs a quarter of any other and counts only beside one of them,
// so that a reading that shares only little words with the text fails; words heard beyond the
// text's count against it. Words that its dictionary lacks are left out; a text with none left is
// judged on whether the child spoke at all.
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

// Articles, pronouns, helping verbs, prepositions and joining words: those that the texts of
// early readers share.
bool isLittleWord(std::string_view word);

// The words of the text that carry it: those that are not little, or all when all are.
Words carryingWords(const Words& expected);

// The lines of a pronouncing dictionary (lines of "word sound sound ...", a second pronunciation
// written "word(2)") whose word is kept.
std::string entriesOf(std::string_view dictionary,
                      const std::function<bool(std::string_view word)>& keep);

// Every pronunciation that a pronouncing dictionary gives the words, each as "sound sound ...".
std::vector<std::string> pronunciationsOf(std::string_view dictionary, const Words& words);

// The words of a pronouncing dictionary that sound like one of `pronunciations` but for one sound
// changed, added or left out; and apart from them those that sound exactly like one of them.
struct NearWords {
    Words oneSoundAway;
    Words sameSounding;
};
NearWords wordsNear(std::string_view dictionary, std::span<const std::string> pronunciations);

// The words that the recogniser may hear in a reading: the text's own that `isKnown` accepts and
// the common distractors that it accepts, each once, leaving out those `sameSounding` as the
// text's (such as "two" for "to").
Words vocabularyFor(const Words& expected, const Words& sameSounding,
                    const std::function<bool(const std::string&)>& isKnown);

// A grammar of any sequence of the words.
std::string grammarOf(const Words& vocabulary);
// A grammar of one of the words, once.
std::string oneOf(const Words& words);

// 100 x the weight of the expected words heard in their order, over the weight of them all. Beside
// other words, little ones can lower the score but never raise it: it is 0 when none of the
// others was heard.
int readingScore(const Words& expected, const Words& heard);

// For a text without known words: full marks when there was speech for long enough.
int speechScore(double secondsOfSpeech);

}  // namespace hearing

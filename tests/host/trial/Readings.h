// The readings of the hearing trial and of its quick share in the tests: the pack's texts, what
// each is wrongly read as, and a recording cut as the reading game cuts it.
#pragma once

#include <string>
#include <vector>

#include "host/desktop/hearing/Listener.h"

namespace trial {

struct Text {
    std::string card;       // as the reading game shows it, "_" joining words
    std::string expected;   // what the recogniser listens for
    std::string spoken;     // what a voice reads
    std::string recording;  // the pack's own reading, or an empty text
};

// The reading game's texts, the words that the pack speaks and the sentence maker's sentences,
// each once.
std::vector<Text> textsOfThePack();

// A pronouncing dictionary, read whole.
struct Pronouncing {
    explicit Pronouncing(const std::string& file);
    std::string text;
};

// The next text after `at`, of one word when it has one word and of several when it has several,
// that shares none of its words but the little ones; null when there is none.
const Text* anotherText(const std::vector<Text>& texts, size_t at);
// Another word of the texts that sounds like the word `at` but for one sound (hat for cat); null
// when `at` is not a word or none does.
const Text* oneSoundAway(const std::vector<Text>& texts, size_t at, const Pronouncing& dictionary);

// A second of quiet before and after the reading, then what the game keeps of it: from 0.3 s before
// the voice reached the trigger until it has been quiet for the game's silence time, or the game's
// longest recording has passed. Empty when the trigger was never reached.
hearing::Recording recordedAsTheGameDoes(const hearing::Sound& reading, const std::string& card,
                                         const std::string& expected);

void writeWave(const std::string& file, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace trial

// Scores one recording of English reading against its text: the recogniser's acoustic model and
// dictionary, and the rules of Reading.h. Loading takes a tenth of a second or so and scoring some
// tens of milliseconds, so both belong on a thread other than the main one. Without the models
// every recording is judged on its speech alone.
#pragma once

#include <optional>
#include <string>

#include "host/desktop/hearing/Listener.h"
#include "host/desktop/hearing/Reading.h"

struct ps_decoder_s;

namespace hearing {

// Where Debian puts the English models.
constexpr const char* kModelFolder = "/usr/share/pocketsphinx/model/en-us";

class Scorer {
public:
    explicit Scorer(std::string modelFolder = kModelFolder);
    Scorer(const Scorer&) = delete;
    ~Scorer();

    // From 0 to 100, where kPassingScore passes.
    int scoreOf(const Recording& recording);
    // What the last recording scored was heard as.
    const Words& heard() const { return lastHeard; }

private:
    void loadCommonWords(const std::string& languageModel);
    std::optional<int> recognise(const Recording& recording);
    std::optional<int> judgeWord(const std::string& word, const Words& nearWords,
                                 const Words& vocabulary, const Sound& sound);
    int marginOf(const std::string& word);
    // The name of the search that holds the grammar, or null when it cannot be set.
    const char* setGrammar(const std::string& grammar, bool silenceOnly = false);
    struct Heard {
        Words words;
        int frames = 0;
    };
    // What the grammar heard; null when it cannot run.
    std::optional<Heard> decode(const std::string& grammar, const Sound& sound,
                                bool silenceOnly = false);
    std::optional<Heard> decodeIn(const char* search, const Sound& sound);

    std::string dictionaryFile;
    std::string commonDictionary;  // its lines of common words
    ps_decoder_s* decoder = nullptr;
    Words lastHeard;
    unsigned searchesSet = 0;
};

// How long the recording stays at the trigger or above, in seconds.
double secondsOfSpeech(const Sound& sound, int triggerVolume);

}  // namespace hearing

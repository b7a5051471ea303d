#include "host/desktop/hearing/Recogniser.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/jsgf.h>

#include "base/Log.h"
#include "engine/draw/Stopwatch.h"
#include "host/SpeechReports.h"
#include "host/desktop/hearing/Reading.h"
#include "host/desktop/hearing/Volume.h"

namespace hearing {
namespace {

constexpr const char* kReadingSearch = "reading";
constexpr const char* kSpottingSearch = "spotting";
// How sure the spotter must be of a lone word. Trials with synthetic readings of a hundred short
// words found four in five read words spotted this way, and one in twenty wrong ones.
constexpr const char* kSpottingThreshold = "1e-5";

}  // namespace

Recogniser::Recogniser(std::string folder) : modelFolder(std::move(folder)) {}

Recogniser::~Recogniser() {
    {
        const std::lock_guard guard(lock);
        isStopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
    if (decoder) ps_free(decoder);
}

void Recogniser::load() {
    const std::lock_guard guard(lock);
    if (!thread.joinable()) thread = std::thread([this] { run(); });
}

void Recogniser::score(Recording recording) {
    {
        const std::lock_guard guard(lock);
        waiting = std::move(recording);
        if (!thread.joinable()) thread = std::thread([this] { run(); });
    }
    wake.notify_one();
}

void Recogniser::cancel() {
    const std::lock_guard guard(lock);
    ++turn;
    waiting.reset();
}

void Recogniser::run() {
    loadModels();
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return waiting || isStopping; });
        if (isStopping) return;
        const Recording recording = *std::exchange(waiting, std::nullopt);
        const unsigned scoredFor = turn;
        guard.unlock();
        const int score = scoreOf(recording);
        guard.lock();
        if (scoredFor == turn) SpeechRecognition::onRecordScore(score);
    }
}

void Recogniser::loadModels() {
    const Stopwatch stopwatch;
    const std::string acoustic = modelFolder + "/en-us";
    const std::string dictionary = modelFolder + "/cmudict-en-us.dict";
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acoustic.c_str(), "-dict", dictionary.c_str(),
                    "-kws_threshold", kSpottingThreshold, "-logfn", "/dev/null", nullptr);
    decoder = config ? ps_init(config) : nullptr;
    if (config) cmd_ln_free_r(config);
    if (decoder) {
        logInfo("the recogniser loaded in {:.0f} ms", stopwatch.milliseconds());
    } else {
        logWarning("there is no recogniser in {}, so readings are judged on speech alone",
                   modelFolder);
    }
}

int Recogniser::scoreOf(const Recording& recording) {
    if (const auto score = recognise(recording)) return *score;
    return speechScore(secondsOfSpeech(recording.sound, recording.triggerVolume));
}

// Null when there is nothing that the recogniser can listen for.
std::optional<int> Recogniser::recognise(const Recording& recording) {
    if (!decoder) return std::nullopt;
    const auto isKnown = [this](const std::string& word) {
        char* pronunciation = ps_lookup_word(decoder, word.c_str());
        ckd_free(pronunciation);
        return pronunciation != nullptr;
    };
    Words expected = wordsOf(recording.expectedText);
    std::erase_if(expected, [&](const std::string& word) { return !isKnown(word); });
    if (expected.empty()) return std::nullopt;

    if (!setGrammar(grammarOf(vocabularyFor(expected, isKnown)))) return std::nullopt;
    const auto heard = decode(kReadingSearch, recording.sound);
    if (!heard) return std::nullopt;
    int score = readingScore(expected, *heard);
    // A lone word gives the grammar nothing around it to go by, so it is also listened for alone.
    if (expected.size() == 1 && score < kFullScore &&
        ps_set_keyphrase(decoder, kSpottingSearch, expected.front().c_str()) >= 0) {
        if (const auto spotted = decode(kSpottingSearch, recording.sound)) {
            score = std::max(score, readingScore(expected, *spotted));
        }
    }
    return score;
}

// The library's own way from a grammar's text to a search forgets to free the parsed grammar.
bool Recogniser::setGrammar(const std::string& grammar) {
    jsgf_t* parsed = jsgf_parse_string(grammar.c_str(), nullptr);
    jsgf_rule_t* rule = parsed ? jsgf_get_public_rule(parsed) : nullptr;
    fsg_model_t* network = rule ? jsgf_build_fsg(parsed, rule, ps_get_logmath(decoder),
                                                 cmd_ln_float32_r(ps_get_config(decoder), "-lw"))
                                : nullptr;
    const bool isSet = network && ps_set_fsg(decoder, kReadingSearch, network) >= 0;
    if (network) fsg_model_free(network);
    if (parsed) jsgf_grammar_free(parsed);
    return isSet;
}

std::optional<Words> Recogniser::decode(const char* search, const Sound& sound) {
    if (ps_set_search(decoder, search) < 0 || ps_start_utt(decoder) < 0) return std::nullopt;
    ps_process_raw(decoder, sound.samples.data(), sound.samples.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    const char* hypothesis = ps_get_hyp(decoder, nullptr);
    return wordsOf(hypothesis ? hypothesis : "");
}

double secondsOfSpeech(const Sound& sound, int triggerVolume) {
    const std::span<const std::int16_t> samples = sound.samples;
    int loudBlocks = 0;
    for (size_t at = 0; at + kMicrophoneBlock <= samples.size(); at += kMicrophoneBlock) {
        loudBlocks += volumeOf(samples.subspan(at, kMicrophoneBlock)) >= triggerVolume;
    }
    return loudBlocks * kVolumeSeconds;
}

}  // namespace hearing

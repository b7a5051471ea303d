#include "host/desktop/hearing/Recogniser.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/jsgf.h>

#include <memory>

#include "base/LateLibrary.h"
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

// The recogniser's libraries are opened by its thread, so that starting does not wait for them.
// These are the versions that we build against.
constexpr const char* kPocketsphinxFile = "libpocketsphinx.so.3";
constexpr const char* kSphinxbaseFile = "libsphinxbase.so.3";

struct SphinxLibraries {
    decltype(&::ps_free) ps_free;
    decltype(&::ps_args) ps_args;
    decltype(&::ps_init) ps_init;
    decltype(&::ps_lookup_word) ps_lookup_word;
    decltype(&::ps_set_keyphrase) ps_set_keyphrase;
    decltype(&::ps_get_logmath) ps_get_logmath;
    decltype(&::ps_get_config) ps_get_config;
    decltype(&::ps_set_fsg) ps_set_fsg;
    decltype(&::ps_set_search) ps_set_search;
    decltype(&::ps_start_utt) ps_start_utt;
    decltype(&::ps_process_raw) ps_process_raw;
    decltype(&::ps_end_utt) ps_end_utt;
    decltype(&::ps_get_hyp) ps_get_hyp;
    decltype(&::cmd_ln_init) cmd_ln_init;
    decltype(&::cmd_ln_free_r) cmd_ln_free_r;
    decltype(&::cmd_ln_float_r) cmd_ln_float_r;
    decltype(&::ckd_free) ckd_free;
    decltype(&::jsgf_parse_string) jsgf_parse_string;
    decltype(&::jsgf_get_public_rule) jsgf_get_public_rule;
    decltype(&::jsgf_build_fsg) jsgf_build_fsg;
    decltype(&::fsg_model_free) fsg_model_free;
    decltype(&::jsgf_grammar_free) jsgf_grammar_free;
};

std::unique_ptr<const SphinxLibraries> openLibraries() {
    LateLibrary pocketsphinx(kPocketsphinxFile);
    LateLibrary sphinxbase(kSphinxbaseFile);
    auto libraries = std::make_unique<SphinxLibraries>();
    pocketsphinx.need(libraries->ps_free, "ps_free");
    pocketsphinx.need(libraries->ps_args, "ps_args");
    pocketsphinx.need(libraries->ps_init, "ps_init");
    pocketsphinx.need(libraries->ps_lookup_word, "ps_lookup_word");
    pocketsphinx.need(libraries->ps_set_keyphrase, "ps_set_keyphrase");
    pocketsphinx.need(libraries->ps_get_logmath, "ps_get_logmath");
    pocketsphinx.need(libraries->ps_get_config, "ps_get_config");
    pocketsphinx.need(libraries->ps_set_fsg, "ps_set_fsg");
    pocketsphinx.need(libraries->ps_set_search, "ps_set_search");
    pocketsphinx.need(libraries->ps_start_utt, "ps_start_utt");
    pocketsphinx.need(libraries->ps_process_raw, "ps_process_raw");
    pocketsphinx.need(libraries->ps_end_utt, "ps_end_utt");
    pocketsphinx.need(libraries->ps_get_hyp, "ps_get_hyp");
    sphinxbase.need(libraries->cmd_ln_init, "cmd_ln_init");
    sphinxbase.need(libraries->cmd_ln_free_r, "cmd_ln_free_r");
    sphinxbase.need(libraries->cmd_ln_float_r, "cmd_ln_float_r");
    sphinxbase.need(libraries->ckd_free, "ckd_free");
    sphinxbase.need(libraries->jsgf_parse_string, "jsgf_parse_string");
    sphinxbase.need(libraries->jsgf_get_public_rule, "jsgf_get_public_rule");
    sphinxbase.need(libraries->jsgf_build_fsg, "jsgf_build_fsg");
    sphinxbase.need(libraries->fsg_model_free, "fsg_model_free");
    sphinxbase.need(libraries->jsgf_grammar_free, "jsgf_grammar_free");
    if (const std::string fault = firstFault(pocketsphinx, sphinxbase); !fault.empty()) {
        logWarning("the recogniser cannot be opened: {}", fault);
        return nullptr;
    }
    return libraries;
}

// Null when they cannot be opened, which was logged.
const SphinxLibraries* openedLibraries() {
    static const std::unique_ptr<const SphinxLibraries> opened = openLibraries();
    return opened.get();
}

// Used only where a decoder was made, which needed them.
const SphinxLibraries& sphinx() {
    return *openedLibraries();
}

}  // namespace

Recogniser::Recogniser(std::string folder) : modelFolder(std::move(folder)) {}

Recogniser::~Recogniser() {
    {
        const std::lock_guard guard(lock);
        isStopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
    if (decoder) sphinx().ps_free(decoder);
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
    if (!openedLibraries()) return;
    const std::string acoustic = modelFolder + "/en-us";
    const std::string dictionary = modelFolder + "/cmudict-en-us.dict";
    cmd_ln_t* config = sphinx().cmd_ln_init(
        nullptr, sphinx().ps_args(), TRUE, "-hmm", acoustic.c_str(), "-dict", dictionary.c_str(),
        "-kws_threshold", kSpottingThreshold, "-logfn", "/dev/null", nullptr);
    decoder = config ? sphinx().ps_init(config) : nullptr;
    if (config) sphinx().cmd_ln_free_r(config);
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
        char* pronunciation = sphinx().ps_lookup_word(decoder, word.c_str());
        sphinx().ckd_free(pronunciation);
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
        sphinx().ps_set_keyphrase(decoder, kSpottingSearch, expected.front().c_str()) >= 0) {
        if (const auto spotted = decode(kSpottingSearch, recording.sound)) {
            score = std::max(score, readingScore(expected, *spotted));
        }
    }
    return score;
}

// The library's own way from a grammar's text to a search forgets to free the parsed grammar.
bool Recogniser::setGrammar(const std::string& grammar) {
    jsgf_t* parsed = sphinx().jsgf_parse_string(grammar.c_str(), nullptr);
    jsgf_rule_t* rule = parsed ? sphinx().jsgf_get_public_rule(parsed) : nullptr;
    fsg_model_t* network =
        rule ? sphinx().jsgf_build_fsg(
                   parsed, rule, sphinx().ps_get_logmath(decoder),
                   float(sphinx().cmd_ln_float_r(sphinx().ps_get_config(decoder), "-lw")))
             : nullptr;
    const bool isSet = network && sphinx().ps_set_fsg(decoder, kReadingSearch, network) >= 0;
    if (network) sphinx().fsg_model_free(network);
    if (parsed) sphinx().jsgf_grammar_free(parsed);
    return isSet;
}

std::optional<Words> Recogniser::decode(const char* search, const Sound& sound) {
    if (sphinx().ps_set_search(decoder, search) < 0 || sphinx().ps_start_utt(decoder) < 0)
        return std::nullopt;
    sphinx().ps_process_raw(decoder, sound.samples.data(), sound.samples.size(), FALSE, TRUE);
    sphinx().ps_end_utt(decoder);
    const char* hypothesis = sphinx().ps_get_hyp(decoder, nullptr);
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

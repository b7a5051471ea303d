#include "host/desktop/hearing/Recogniser.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>

#include "base/Log.h"
#include "engine/draw/Stopwatch.h"
#include "host/SpeechReports.h"
#include "host/desktop/hearing/Reading.h"
#include "host/desktop/hearing/Volume.h"

namespace hearing {
namespace {

constexpr const char* kSearch = "reading";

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
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acoustic.c_str(), "-dict",
                                   dictionary.c_str(), "-logfn", "/dev/null", nullptr);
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
    Words expected = wordsOf(recording.expectedText);
    const auto isKnown = [this](const std::string& word) {
        char* pronunciation = ps_lookup_word(decoder, word.c_str());
        ckd_free(pronunciation);
        return pronunciation != nullptr;
    };
    std::erase_if(expected, [&](const std::string& word) { return !isKnown(word); });
    if (expected.empty()) return std::nullopt;

    const std::string grammar = grammarOf(vocabularyFor(expected, isKnown));
    if (ps_set_jsgf_string(decoder, kSearch, grammar.c_str()) < 0 ||
        ps_set_search(decoder, kSearch) < 0 || ps_start_utt(decoder) < 0) {
        return std::nullopt;
    }
    const auto& samples = recording.sound.samples;
    ps_process_raw(decoder, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    const char* hypothesis = ps_get_hyp(decoder, nullptr);
    return readingScore(expected, wordsOf(hypothesis ? hypothesis : ""));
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

#include "host/desktop/speech/Synthesis.h"

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

#include <memory>
#include <mutex>

#include "base/Log.h"

extern "C" cst_voice* register_cmu_us_slt(const char* voiceFolder);

namespace speech {
namespace {

constexpr int kFliteSampleRate = 16000;
constexpr int kEspeakSampleRate = 22050;

// Both voices are slowed a little for children.
constexpr float kFliteStretch = 1.1f;
constexpr int kEspeakWordsPerMinute = 150;

cst_voice* loadFliteVoice() {
    flite_init();
    cst_voice* voice = register_cmu_us_slt(nullptr);
    flite_feat_set_float(voice->features, "duration_stretch", kFliteStretch);
    return voice;
}

Samples speakWithFlite(const std::string& text) {
    static cst_voice* const voice = loadFliteVoice();
    if (text.empty()) return {};
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(
        flite_text_to_wave(text.c_str(), voice), delete_wave);
    if (!wave) return {};
    return {wave->samples, wave->samples + wave->num_samples};
}

int collectEspeakSamples(short* samples, int count, espeak_EVENT* events) {
    auto& collected = *static_cast<Samples*>(events->user_data);
    if (samples) collected.insert(collected.end(), samples, samples + count);
    return 0;
}

Samples speakWithEspeak(const std::string& text, const std::string& language) {
    static const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate != kEspeakSampleRate || espeak_SetVoiceByName(language.c_str()) != EE_OK) {
        logWarning("there is no voice for the language \"{}\"", language);
        return {};
    }
    espeak_SetParameter(espeakRATE, kEspeakWordsPerMinute, 0);
    espeak_SetSynthCallback(collectEspeakSamples);
    Samples samples;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &samples);
    return samples;
}

}  // namespace

int sampleRateOf(const std::string& language) {
    return language == "en" ? kFliteSampleRate : kEspeakSampleRate;
}

Samples synthesise(const std::string& text, const std::string& language) {
    // Both libraries keep their state in globals, for the life of the process.
    static std::mutex libraries;
    const std::lock_guard guard(libraries);
    return language == "en" ? speakWithFlite(text) : speakWithEspeak(text, language);
}

}  // namespace speech

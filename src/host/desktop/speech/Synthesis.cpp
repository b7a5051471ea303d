/*
 * Turns text into samples with one of two speech libraries, which are opened at run time and
 * called through a table of function pointers. A request takes the lock, gets the table, and goes
 * to Flite for "en" or to eSpeak NG for any other language. The table, the Flite voice and
 * eSpeak's start-up are each made once, on first use, and kept. Without the table there are no
 * samples at all.
 */
#include "host/desktop/speech/Synthesis.h"

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

#include <memory>
#include <mutex>

#include "base/LateLibrary.h"
#include "base/Log.h"

// Serves only to give the pointer in Voices its type; the function itself is looked up by name.
extern "C" cst_voice* register_cmu_us_slt(const char* voiceFolder);

namespace speech {
namespace {

// The voices' libraries are opened at the first word spoken, so that starting does not wait for
// them. These are the versions that we build against.
constexpr const char* kFliteFile = "libflite.so.1";
constexpr const char* kFliteVoiceFile = "libflite_cmu_us_slt.so.1";
constexpr const char* kEspeakFile = "libespeak-ng.so.1";

// The types come from the libraries' own headers, so calls through the table are checked like
// direct ones.
struct Voices {
    decltype(&::flite_init) flite_init;
    decltype(&::flite_feat_set_float) flite_feat_set_float;
    decltype(&::flite_text_to_wave) flite_text_to_wave;
    decltype(&::delete_wave) delete_wave;
    decltype(&::register_cmu_us_slt) register_cmu_us_slt;
    decltype(&::espeak_Initialize) espeak_Initialize;
    decltype(&::espeak_SetVoiceByName) espeak_SetVoiceByName;
    decltype(&::espeak_SetParameter) espeak_SetParameter;
    decltype(&::espeak_SetSynthCallback) espeak_SetSynthCallback;
    decltype(&::espeak_Synth) espeak_Synth;
};

// All or nothing: a fault in one of the three libraries gives up the table, and with it every
// language.
std::unique_ptr<const Voices> openVoices() {
    LateLibrary flite(kFliteFile);
    LateLibrary fliteVoice(kFliteVoiceFile);
    LateLibrary espeak(kEspeakFile);
    auto voices = std::make_unique<Voices>();
    flite.need(voices->flite_init, "flite_init");
    flite.need(voices->flite_feat_set_float, "flite_feat_set_float");
    flite.need(voices->flite_text_to_wave, "flite_text_to_wave");
    flite.need(voices->delete_wave, "delete_wave");
    fliteVoice.need(voices->register_cmu_us_slt, "register_cmu_us_slt");
    espeak.need(voices->espeak_Initialize, "espeak_Initialize");
    espeak.need(voices->espeak_SetVoiceByName, "espeak_SetVoiceByName");
    espeak.need(voices->espeak_SetParameter, "espeak_SetParameter");
    espeak.need(voices->espeak_SetSynthCallback, "espeak_SetSynthCallback");
    espeak.need(voices->espeak_Synth, "espeak_Synth");
    if (const std::string fault = firstFault(flite, fliteVoice, espeak); !fault.empty()) {
        logWarning("nothing can be spoken: {}", fault);
        return nullptr;
    }
    return voices;
}

// Null when they cannot be opened, which was logged.
const Voices* voices() {
    // A failure is kept too, so the libraries are tried once and the warning is logged once.
    static const std::unique_ptr<const Voices> opened = openVoices();
    return opened.get();
}

constexpr int kFliteSampleRate = 16000;
constexpr int kEspeakSampleRate = 22050;

// Both voices are slowed a little for children.
constexpr float kFliteStretch = 1.1f;
constexpr int kEspeakWordsPerMinute = 150;

cst_voice* loadFliteVoice(const Voices& voices) {
    voices.flite_init();
    cst_voice* voice = voices.register_cmu_us_slt(nullptr);
    voices.flite_feat_set_float(voice->features, "duration_stretch", kFliteStretch);
    return voice;
}

Samples speakWithFlite(const Voices& voices, const std::string& text) {
    // Loaded before the test for an empty text, which is how a warm-up gets the voice ready.
    static cst_voice* const voice = loadFliteVoice(voices);
    if (text.empty()) return {};
    // The wave belongs to the library, so its own delete_wave frees it once the samples are copied
    // out.
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(
        voices.flite_text_to_wave(text.c_str(), voice), voices.delete_wave);
    if (!wave) return {};
    return {wave->samples, wave->samples + wave->num_samples};
}

// eSpeak calls this repeatedly with the next piece of sound, and with null samples at the end. The
// user data is the pointer given to espeak_Synth; returning 0 lets the synthesis go on.
int collectEspeakSamples(short* samples, int count, espeak_EVENT* events) {
    auto& collected = *static_cast<Samples*>(events->user_data);
    if (samples) collected.insert(collected.end(), samples, samples + count);
    return 0;
}

Samples speakWithEspeak(const Voices& voices, const std::string& text,
                        const std::string& language) {
    // Gives the sample rate, or a negative number on failure. A rate other than the expected one
    // is refused below, because sampleRateOf() has already promised it to whoever plays the
    // samples.
    static const int sampleRate =
        voices.espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate != kEspeakSampleRate ||
        voices.espeak_SetVoiceByName(language.c_str()) != EE_OK) {
        logWarning("there is no voice for the language \"{}\"", language);
        return {};
    }
    voices.espeak_SetParameter(espeakRATE, kEspeakWordsPerMinute, 0);
    voices.espeak_SetSynthCallback(collectEspeakSamples);
    Samples samples;
    // In synchronous mode this returns after the last callback, so the address of a local is valid
    // throughout. The size counts the closing zero byte.
    voices.espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                        nullptr, &samples);
    return samples;
}

}  // namespace

// Must choose by the same test as synthesise(), as Speaker opens its stream at this rate before
// the samples exist: 16000 for "en", 22050 for "sw".
int sampleRateOf(const std::string& language) {
    return language == "en" ? kFliteSampleRate : kEspeakSampleRate;
}

Samples synthesise(const std::string& text, const std::string& language) {
    // Both libraries keep their state in globals, for the life of the process.
    static std::mutex libraries;
    const std::lock_guard guard(libraries);
    const Voices* open = voices();
    if (!open) return {};
    return language == "en" ? speakWithFlite(*open, text) : speakWithEspeak(*open, text, language);
}

}  // namespace speech

// Speech without a recording, spoken by the host. A new text cuts off the last, so " " silences.
// A locale is a code such as "hi-IN".
#pragma once

#include <string>

#include "base/Singleton.h"
#include "host/Host.h"

class VoiceMoldManager {
public:
    using Text = Host::Text;

    static VoiceMoldManager& shared() { return singleton<VoiceMoldManager>(); }

    void speak(Text text) { host().speak(text); }
    void speak(Text text, Text locale) { host().speak(text, locale); }

    // In seconds; NaN when the host cannot tell.
    float guessSpeakDuration(Text text) { return host().guessSpeakDuration(text); }
    float guessSpeakDuration(Text text, Text locale) {
        return host().guessSpeakDuration(text, locale);
    }

    void warmup() { host().warmup(); }
    void warmup(Text locale) { host().warmup(locale); }
    void secureVoiceData() { host().secureVoiceData(); }
    void secureVoiceData(Text locale) { host().secureVoiceData(locale); }

    std::string getDefaultLocale() { return host().getDefaultLocale(); }
    void setDefaultLocale(Text locale) { host().setDefaultLocale(locale); }
};

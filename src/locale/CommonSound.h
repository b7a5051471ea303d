// The recorded voices of letters, words, numbers and operators.
#pragma once

#include <string_view>

#include "locale/SoundEffect.h"

struct CommonSound {
    // The letter's sound, else its name, else an empty effect.
    static SoundEffect soundForPhonic(std::string_view letter);
    // Empty when there is no recording.
    static SoundEffect soundForLetterName(std::string_view letter);
    // The ".m4a" recording when there is one, else the ".wav".
    static SoundEffect soundForWord(std::string_view word);
    // Empty below 0.
    static SoundEffect cardinalNumber(int number);

    static SoundEffect plus() { return SoundEffect("NumberVoice/Plus.m4a"); }
    static SoundEffect minus() { return SoundEffect("NumberVoice/Minus.m4a"); }
    static SoundEffect times() { return SoundEffect("NumberVoice/Times.m4a"); }
    static SoundEffect equals() { return SoundEffect("NumberVoice/Equals.m4a"); }
    static SoundEffect aand() { return SoundEffect("NumberVoice/And.m4a"); }
};

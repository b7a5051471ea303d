/*
 * Builds the path of a recording from what is to be said, with a second choice for letters and
 * words.
 */
#include "locale/CommonSound.h"

#include <fmt/format.h>

#include "base/Ascii.h"

SoundEffect CommonSound::soundForPhonic(std::string_view letter) {
    // "A" looks for "PhonicVoice/a_sound.m4a", then "LetterVoice/a.m4a".
    const std::string lower = zavedorovu::toLower(letter);
    return SoundEffect(fmt::format("PhonicVoice/{}_sound.m4a", lower)) || soundForLetterName(lower);
}

SoundEffect CommonSound::soundForLetterName(std::string_view letter) {
    // The letter's case is kept, so callers pass it as the file is named.
    return SoundEffect(fmt::format("LetterVoice/{}.m4a", letter)) || SoundEffect();
}

SoundEffect CommonSound::soundForWord(std::string_view word) {
    return SoundEffect(fmt::format("WordVoice/{}.m4a", word)) ||
           SoundEffect(fmt::format("WordVoice/{}.wav", word));
}

SoundEffect CommonSound::cardinalNumber(int number) {
    return number < 0 ? SoundEffect() : SoundEffect(fmt::format("NumberVoice/D_{}.m4a", number));
}

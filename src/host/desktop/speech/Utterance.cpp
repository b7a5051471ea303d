/*
 * Judges a text by its UTF-8 bytes alone, without decoding it. A character of a listed script
 * settles the language, and otherwise the locale and the absence of Latin letters do. The same
 * byte tests count letters and digits for the guess of the duration.
 */
#include "host/desktop/speech/Utterance.h"

#include <algorithm>

namespace speech {
namespace {

// A script, as the range of its characters in UTF-8, whose byte order is that of the code points.
struct Script {
    std::string_view language;
    std::string_view first;
    std::string_view afterLast;
};

constexpr Script kScripts[] = {
    {"ur", "\u0600", "\u0700"},
    {"hi", "\u0900", "\u0964"},  // stops short of the danda, which Bengali uses too
    {"hi", "\u0966", "\u0980"},
    {"bn", "\u0980", "\u0A00"},
};

constexpr float kSecondsPerUtterance = 0.45f;
constexpr float kSecondsPerLetter = 0.075f;
constexpr float kSecondsPerDigit = 0.4f;

bool isLatinLetter(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool isDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}

// Bytes from 0x80 to 0xBF only continue a character, so one of several bytes counts once.
bool startsLetter(unsigned char byte) {
    constexpr unsigned char kFirstLeadByte = 0xC0;
    return isLatinLetter(byte) || byte >= kFirstLeadByte;
}

}  // namespace

std::string languageFor(std::string_view text, std::string_view locale) {
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        for (const Script& script : kScripts) {
            // Compares whole remainders as unsigned bytes. Stepping into the middle of a character
            // does no harm, as a continuation byte sorts below the first byte of every range.
            if (rest >= script.first && rest < script.afterLast)
                return std::string(script.language);
        }
    }
    const std::string_view language = locale.substr(0, 2);
    // With the locale "hi-IN", "12" stays "hi" but "cat" becomes "en". An empty text keeps the
    // locale's language, which a warm-up relies on.
    const bool readsOwnNumbers =
        std::ranges::find(kScripts, language, &Script::language) != std::end(kScripts) &&
        std::ranges::none_of(text, isLatinLetter);
    return std::string(language == "sw" || readsOwnNumbers ? language : "en");
}

bool hasWords(std::string_view text) {
    return std::ranges::any_of(text, startsLetter) || std::ranges::any_of(text, isDigit);
}

float guessDuration(std::string_view text) {
    if (!hasWords(text)) return 0;
    const auto letters = static_cast<float>(std::ranges::count_if(text, startsLetter));
    const auto digits = static_cast<float>(std::ranges::count_if(text, isDigit));
    // "cat 12" gives 0.45 + 3 x 0.075 + 2 x 0.4 = 1.475 seconds.
    return kSecondsPerUtterance + letters * kSecondsPerLetter + digits * kSecondsPerDigit;
}

}  // namespace speech

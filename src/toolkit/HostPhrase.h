// A fixed text in each of the host's languages, for the few that the phrase table does not hold.
#pragma once

#include <string>

struct HostPhrase {
    const char* en = "";
    const char* hi = "";
    const char* ur = "";
    const char* bn = "";
    const char* sw = "";
    const char* other = "";

    // The text for the language code that the host reported.
    std::string text() const;

    // The same phrase with another text for one language: `phrase.with(&HostPhrase::bn, "...")`.
    constexpr HostPhrase with(const char* HostPhrase::*language, const char* text) const {
        HostPhrase phrase = *this;
        phrase.*language = text;
        return phrase;
    }
};

// The title of a button that goes on to the next screen or problem.
inline constexpr HostPhrase kNextPhrase{
    .en = "Next", .hi = "अगला", .ur = "آگے بڑھیں", .bn = "পরবর্তী.", .sw = "Inayofuata"};

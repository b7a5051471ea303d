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

    constexpr HostPhrase withUrdu(const char* text) const {
        HostPhrase phrase = *this;
        phrase.ur = text;
        return phrase;
    }
};

// The interface's phrases and the games' titles in the five languages.
#pragma once

#include <span>

// A form that is null is not there, except in English, where the key then serves as the form.
struct Phrase {
    const char* key;
    const char* en;
    const char* hi;
    const char* ur;
    const char* bn;
    const char* sw;
};

std::span<const Phrase> builtInPhrases();

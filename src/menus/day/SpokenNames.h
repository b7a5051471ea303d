// The names of the games as they are said aloud, which need not be their written titles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SpokenName {
    std::string text;
    std::string locale;
};

// For the host's language: Hindi for "hi" and "ur", Bengali for "bn", otherwise English. None for
// a name that the table lacks.
std::optional<SpokenName> spokenNameOf(std::string_view gameName, std::string_view languageCode);

// Starts both the recording and the host's voice.
void sayGameName(const std::string& gameName);

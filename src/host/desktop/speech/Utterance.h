// What can be told of a text before it is spoken: which language reads it, and for how long.
#pragma once

#include <string>
#include <string_view>

namespace speech {

// "en", "sw", "hi", "ur" or "bn". The script decides; the locale settles only what it leaves
// open, which is Latin letters (Swahili or English) and bare numbers.
std::string languageFor(std::string_view text, std::string_view locale);

// Whether the text holds anything but blanks and punctuation.
bool hasWords(std::string_view text);

// In seconds.
float guessDuration(std::string_view text);

}  // namespace speech

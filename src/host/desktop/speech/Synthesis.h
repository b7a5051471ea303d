// Text into samples: Flite speaks English, and eSpeak NG the other languages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace speech {

using Samples = std::vector<std::int16_t>;  // one channel

int sampleRateOf(const std::string& language);

// Takes up to some tenths of a second, and loads a language's voice on its first use; an empty
// text does only that. A voice that is not installed gives no samples and a line in the log.
Samples synthesise(const std::string& text, const std::string& language);

}  // namespace speech

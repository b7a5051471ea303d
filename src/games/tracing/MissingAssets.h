// Collects the files that a level table names in vain, for one alert to the content's author.
#pragma once

#include <string>
#include <string_view>

namespace zavedorovu {

// What a level table has in place of a word or a file name.
inline constexpr std::string_view kNoEntry = "-";

class MissingAssets {
public:
    // `what` is such as "sound for word" or "video".
    void note(std::string_view what, std::string_view name, std::string_view languageTag);
    // These two pass over `kNoEntry`.
    void checkWordVoice(const std::string& word, std::string_view languageTag);
    void checkVideo(const std::string& folder, const std::string& fileName,
                    std::string_view languageTag);

    // Shows nothing when nothing is missing.
    void alert(const std::string& title) const;

private:
    std::string message_;
};

}  // namespace zavedorovu

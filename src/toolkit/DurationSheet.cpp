#include "toolkit/DurationSheet.h"

#include <fmt/format.h>

#include "toolkit/Row.h"

namespace {

constexpr std::size_t kSecondsPart = 2;
constexpr float kHundredths = 100;
constexpr Seconds kLongestLength = kLongestSpokenLength;

}  // namespace

Seconds secondsOfTimeCode(const std::string& timeCode) {
    auto parts = MavoUtil::split(timeCode, ':');
    Row::require(parts.size() > kSecondsPart, "the length is not a time code");
    MavoUtil::replaceAll(parts[kSecondsPart], ".", "");
    const int hundredths = MavoUtil::stoi(parts[kSecondsPart]);
    Row::require(hundredths >= 0, "the length has no seconds");
    Row::require(hundredths / kHundredths < kLongestLength,
                 fmt::format("the length is {} seconds or more", kLongestLength));
    return hundredths / kHundredths;
}

void DurationSheet::loadDurationsheet() {
    if (!durations_.empty()) return;
    forEachRow(path_, [this](const Row& row) {
        if (row.size() < 2 || row.text(0).empty()) return;
        durations_[trimsNames_ ? row.text(0) : row.cells()[0]] = secondsOfTimeCode(row.cells()[1]);
    });
}

Seconds DurationSheet::getDuration(const std::string& name) const {
    const auto found = durations_.find(name);
    return found == durations_.end() ? fallback_ : found->second;
}

#include "toolkit/DurationSheet.h"

#include <fmt/format.h>

#include "toolkit/Row.h"

namespace {

constexpr float kHundredths = 100;
constexpr Seconds kLongestLength = kLongestSpokenLength;

}  // namespace

Seconds secondsOfLength(const std::string& length, std::size_t secondsPart) {
    auto parts = MavoUtil::split(length, ':');
    Row::require(parts.size() > secondsPart, "the length is not a time code");
    MavoUtil::replaceAll(parts[secondsPart], ".", "");
    const int hundredths = MavoUtil::stoi(parts[secondsPart]);
    Row::require(hundredths >= 0, "the length has no seconds");
    Row::require(hundredths / kHundredths < kLongestLength,
                 fmt::format("the length is {} seconds or more", kLongestLength));
    return hundredths / kHundredths;
}

void DurationSheet::loadDurationsheet() {
    if (!durations_.empty()) return;
    forEachRow(path_, [this](const Row& row) {
        Row::require(!row.text(0).empty(), "the row has no name");
        row.requireCells(2);
        std::string name = format_.trimsNames ? row.text(0) : row.asWritten(0);
        if (format_.nameEnd) name = name.substr(0, name.find(format_.nameEnd));
        durations_[name] = secondsOfLength(row.asWritten(1), format_.secondsPart);
    });
}

Seconds DurationSheet::getDuration(const std::string& name) const {
    const auto found = durations_.find(name);
    return found == durations_.end() ? format_.fallback : found->second;
}

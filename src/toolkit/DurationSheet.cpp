/*
 * Reads a sheet of names and spoken lengths into a map, checking each length strictly before it is
 * converted. Lookups use only that map, so until the sheet is loaded each name gets the fallback.
 */
#include "toolkit/DurationSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Ascii.h"

#include "toolkit/Row.h"

namespace {

constexpr float kHundredths = 100;
constexpr Seconds kLongestLength = kLongestSpokenLength;

bool isDigits(std::string_view text) {
    return !text.empty() && zavedorovu::isDigit(text);
}

// Seconds with exactly two decimals, as 01.50.
bool isSeconds(std::string_view text) {
    const std::size_t dot = text.find('.');
    return dot != text.npos && isDigits(text.substr(0, dot)) &&
           text.size() - dot - 1 == kDecimals && isDigits(text.substr(dot + 1));
}

}  // namespace

Seconds secondsOfLength(const std::string& written, std::size_t secondsPart) {
    const std::string length = MavoUtil::trim(written);
    std::vector<std::string> parts = MavoUtil::splitKeepingLast(length, ':');
    // The count is tested first, which ensures that there is a last part before the other tests
    // reach for it.
    const bool isWellFormed = parts.size() == secondsPart + 1 &&
                              std::all_of(parts.begin(), parts.end() - 1, isDigits) &&
                              isSeconds(parts.back());
    Row::require(isWellFormed, fmt::format("the length \"{}\" is not {}", length,
                                           secondsPart == 0 ? "seconds with two decimals, as 1.50"
                                                            : "a time code such as 00:00:01.50"));
    // Without its dot, 01.50 becomes 0150, or 150 hundredths, which gives 1.5 seconds. This relies
    // on there being exactly two decimals.
    MavoUtil::replaceAll(parts.back(), ".", "");
    const int hundredths = MavoUtil::stoi(parts.back());
    // 29.99 passes and 30.00 does not.
    Row::require(hundredths / kHundredths < kLongestLength,
                 fmt::format("the length is {} seconds or more", kLongestLength));
    return hundredths / kHundredths;
}

void DurationSheet::loadDurationsheet() {
    // A load that yielded no rows leaves the map empty, so the next call reads the sheet again.
    if (!durations_.empty()) return;
    forEachRow(path_, [this](const Row& row) {
        Row::require(!row.text(0).empty(), "the row has no name");
        row.requireCells(2);
        std::string name = format_.trimsNames ? row.text(0) : row.asWritten(0);
        // If the sign does not occur, the whole name is kept.
        if (format_.nameEnd) name = name.substr(0, name.find(format_.nameEnd));
        // When a name occurs twice, the later usable row wins.
        durations_[name] = secondsOfLength(row.asWritten(1), format_.secondsPart);
    });
}

Seconds DurationSheet::getDuration(const std::string& name) const {
    const auto found = durations_.find(name);
    return found == durations_.end() ? format_.fallback : found->second;
}

// The lengths of spoken sounds, for games that wait exactly as long as a voice speaks. Each row of
// a sheet is a name and a time code such as 00:00:01.50, of which only the last part counts.
#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"

// A game waits out a spoken length before it goes on, while the child waits too: the pack's
// longest line is some ten seconds, so a length from here on is taken for a damaged one.
inline constexpr Seconds kLongestSpokenLength = 30;

// The seconds of a time code, hundredths included: 02.35 of 00:00:02.35. Throws `ContentError`
// for one that is not a time code or lasts half a minute or more.
Seconds secondsOfTimeCode(const std::string& timeCode);

class DurationSheet {
public:
    static constexpr Seconds kUsualDuration = 2.5f;

    // `fallback` is the answer for a name that the sheet lacks.
    // With `trimsNames` the names of the sheet lose their blanks at both ends.
    explicit DurationSheet(std::string path, Seconds fallback = kUsualDuration,
                           bool trimsNames = false)
        : path_(std::move(path)), fallback_(fallback), trimsNames_(trimsNames) {}

    // Reads the sheet, unless that has been done with success.
    void loadDurationsheet();

    // Names are compared exactly.
    Seconds getDuration(const std::string& name) const;
    bool contains(const std::string& name) const { return durations_.contains(name); }

private:
    std::string path_;
    Seconds fallback_;
    bool trimsNames_;
    std::map<std::string, Seconds> durations_;
};

// The lengths of spoken sounds, for games that wait exactly as long as a voice speaks. Each row of
// a sheet is a name and a time code such as 00:00:01.50, of which only the last part counts; some
// sheets write the seconds alone, as 1.50. Every game reads its sheet here.
#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"

// A game waits out a spoken length before it goes on, while the child waits too: the pack's
// longest line is some ten seconds, so a length from here on is taken for a damaged one.
inline constexpr Seconds kLongestSpokenLength = 30;

// The part of a time code that holds the seconds: 02.35 of 00:00:02.35. A sheet of plain seconds,
// 2.35, has them in part 0.
inline constexpr std::size_t kTimeCodeSeconds = 2;
// A length has exactly this many, so that its hundredths can be read as a whole number.
inline constexpr std::size_t kDecimals = 2;

// The seconds of a length that is well formed: whole numbers before the part that holds the
// seconds, which has exactly two decimals, and no part after it. The parts before it do not
// count: 00:01:02.50 lasts 2.5 seconds. Throws `ContentError` for any other length, and for one of
// half a minute or more.
Seconds secondsOfLength(const std::string& length, std::size_t secondsPart = kTimeCodeSeconds);

// What a game waits for a sound that its sheet lacks.
inline constexpr Seconds kUsualSpokenLength = 2.5f;

struct DurationFormat {
    Seconds fallback = kUsualSpokenLength;  // for a name that the sheet lacks
    bool trimsNames = false;                // the names lose their blanks at both ends
    char nameEnd = '\0';  // a name ends before its first such sign: "b" of "b_sound.m4a"
    std::size_t secondsPart = kTimeCodeSeconds;
};

class DurationSheet {
public:
    explicit DurationSheet(std::string path, DurationFormat format = {})
        : path_(std::move(path)), format_(format) {}

    // Reads the sheet, unless that has been done with success. A row without a name or a length,
    // or whose length cannot be used, is reported and left out.
    void loadDurationsheet();

    // Names are compared exactly.
    Seconds getDuration(const std::string& name) const;
    bool contains(const std::string& name) const { return durations_.contains(name); }
    const std::map<std::string, Seconds>& lengths() const { return durations_; }

private:
    std::string path_;
    DurationFormat format_;
    std::map<std::string, Seconds> durations_;
};

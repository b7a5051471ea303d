/*
 * Computes the clock's text, the order and layout of answers and dots, and the runs of a number
 * sentence from the arguments alone. No state is kept between calls, and only shuffled() can
 * differ from one call to the next, as it draws random numbers. For a row of number buttons, the
 * length of numberRowTexts() is the count that numberRowStyle(), rowScale() and rowLefts() work
 * from.
 */
#include "games/digitalquiz/Rules.h"

#include <fmt/format.h>

#include <utility>

#include "base/Random.h"

namespace zavedorovu::digitalquiz {
namespace {

constexpr int kDigitCount = 10;
constexpr int kMostDotsInARow = 5;
constexpr float kDotPitchX = 1.55f;  // dot widths
constexpr float kDotPitchY = 1.3f;   // dot heights

}  // namespace

std::string clockText(double seconds) {
    // The cast drops the fraction, so a second shows only once it is complete: 3725.9 becomes 3725
    // and reads 01:02:05.
    const long long s = static_cast<long long>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", s / 60 / 60, (s / 60) % 60, s % 60);
}

double clockAfterFrame(double seconds, Seconds frameTime) {
    return seconds + double(frameTime);
}

std::vector<std::string> shuffled(std::vector<std::string> choices) {
    // Fisher-Yates from the back: each place swaps with one at or before it, itself included,
    // which keeps the orders equally likely. The size becomes an int before 1 is taken off, so an
    // empty list starts at -1 and skips the loop.
    for (int k = int(choices.size()) - 1; k >= 1; --k) {
        std::swap(choices[std::size_t(k)], choices[std::size_t(randomInt(0, k))]);
    }
    return choices;
}

RowStyle numberRowStyle(int count) {
    if (count <= 3) return {AnswerSize::Large, 104};
    if (count <= 5) return {AnswerSize::Medium, 70};
    return {AnswerSize::Small, 40};
}

std::vector<std::string> numberRowTexts(const std::vector<std::string>& choices) {
    if (!choices.empty()) return choices;
    std::vector<std::string> digits;
    for (int digit = 0; digit < kDigitCount; ++digit) digits.push_back(std::to_string(digit));
    return digits;
}

std::vector<float> rowLefts(int count, float width, float gap, float stageWidth) {
    // There is one gap fewer than buttons. Three of width 200 with gaps of 104 take 808; on a
    // stage of 1600 they start at 396, 700 and 1004.
    const float first = (stageWidth - (count * width + (count - 1) * gap)) / 2;
    std::vector<float> lefts;
    for (int i = 0; i < count; ++i) lefts.push_back(first + i * (width + gap));
    return lefts;
}

float rowScale(int count, float width, float gap, float stageWidth) {
    const float row = count * width + (count - 1) * gap;
    const float room = stageWidth - 2 * kRowMargin;
    // Ten buttons of width 200 with gaps of 40 take 2360; a stage of 1500 leaves 1180, so the
    // scale is 0.5. A count of 0 makes the row negative, and the second test keeps it from being a
    // divisor.
    return row > room && row > 0 ? room / row : 1;
}

std::vector<Vec2> dotPlaces(int count, Size dot, Vec2 centre) {
    if (count <= 0) return {};
    const int perRow = std::min(count, kMostDotsInARow);
    // Rounds up, so a part-filled row counts. Seven dots make two rows: the last dot has row 1 and
    // column 1, and stands 1.55 widths left of the centre and 0.65 heights below it. A short last
    // row is not centred but lines up with the left column.
    const int rows = (count + perRow - 1) / perRow;
    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i - row * perRow;
        places.push_back({centre.x + (column - (perRow - 1) / 2.0f) * kDotPitchX * dot.width,
                          centre.y - (row - (rows - 1) / 2.0f) * kDotPitchY * dot.height});
    }
    return places;
}

// Splits only where gap and other text meet, and keeps the table's own blanks: "7+_=9" gives "7+
// ", "_ " and "=9 ".
std::vector<TextRun> questionRuns(const std::string& questionText) {
    std::vector<TextRun> runs;
    TextRun current;
    const auto close = [&] {
        current.text += ' ';
        runs.push_back(std::exchange(current, {}));
    };
    // Byte by byte: every byte of a longer character is not a gap, and stays in its run.
    for (const char c : questionText) {
        const bool isGap = c == kGapMark;
        if (!current.text.empty() && isGap != current.isGap) close();
        current.isGap = isGap;
        current.text += c;
    }
    // The loop closes a run only when the next one starts, so the last is closed here; an empty
    // text yields no runs.
    if (!current.text.empty()) close();
    return runs;
}

namespace {

enum class TokenKind { None, Blank, Digit, Gap, Letter, Sign };

TokenKind kindOf(char c) {
    if (c == ' ' || c == '\t') return TokenKind::Blank;
    if (c >= '0' && c <= '9') return TokenKind::Digit;
    if (c == kGapMark) return TokenKind::Gap;
    // The bytes of a longer character stay together, as letters do.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80)) return TokenKind::Letter;
    return TokenKind::Sign;
}

}  // namespace

std::vector<TextRun> evenlySpacedRuns(const std::string& questionText) {
    std::vector<TextRun> runs;
    TokenKind last = TokenKind::None;
    for (const char c : questionText) {
        const TokenKind kind = kindOf(c);
        if (kind == TokenKind::Blank) {
            // The blank itself is dropped but remembered, so that "1 2" stays two numbers while
            // "12" stays one.
            last = TokenKind::Blank;
            continue;
        }
        const bool isGap = kind == TokenKind::Gap;
        // Signs never join, even to each other. In "7+_=9" the "+" follows a digit and gets a
        // blank before it, giving "7 + ", "_ " and "= 9 ".
        const bool joins = kind == last && kind != TokenKind::Sign;
        if (runs.empty() || runs.back().isGap != isGap) {
            runs.push_back({.isGap = isGap});
        } else if (!joins) {
            runs.back().text += ' ';
        }
        runs.back().text += c;
        last = kind;
    }
    for (TextRun& run : runs) run.text += ' ';
    return runs;
}

std::string shownStudentID(const std::string& studentID) {
    return studentID == "0" ? std::string() : studentID;
}

}  // namespace zavedorovu::digitalquiz

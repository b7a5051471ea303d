/*
 * Turns the level table into problems for the bridges and supplies the keyboard's characters. Each
 * row is parsed and checked against the keyboard of its own language, then loadData keeps those of
 * the wanted language and level and draws a worksheet from them. The keyboard layout is shared
 * with the check, so a gap that no key can fill is refused on loading and not met in play.
 */
#include "games/sentences/sentencebridge/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "toolkit/Row.h"

namespace SentenceBridge {
namespace {

constexpr int kCellCount = 7;
constexpr int kLanguageCell = 0;
constexpr int kLevelCell = 1;
constexpr int kWorksheetCell = 2;
constexpr int kSentenceCell = 4;
constexpr int kSpeechCell = 5;
constexpr int kCapitalsCell = 6;
constexpr char kSwahiliTag[] = "sw-TZ";
constexpr char kMarks[] = " '!?,.";

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Only a "#" at a line's very start makes it a comment.
constexpr MavoUtil::RowRule kRows{.skipsBlankFirstCell = true};

struct Read {
    std::string language;
    int level = 0;
    int worksheet = 0;
    SentenceBridgeProblemStruct problem;
};

// loadData calls this before it filters, so a faulty row is refused even when it belongs to
// another language or level.
Read read(const Row& row) {
    Row::require(row.size() >= kCellCount, fmt::format("a row needs {} cells", kCellCount));
    Read read{row.cells()[kLanguageCell], MavoUtil::stoi(row.cells()[kLevelCell]),
              MavoUtil::stoi(row.cells()[kWorksheetCell]),
              parseSentence(row.cells()[kSentenceCell])};
    read.problem.speechText = row.cells()[kSpeechCell];
    read.problem.showCapitalButton = MavoUtil::trim(row.cells()[kCapitalsCell]) == "y";
    // A bridge without a gap has nothing for the child to fill, and could never be crossed.
    Row::require(!read.problem.blankPositions.empty(), "the sentence has no [ ] gap to fill");
    // The small layout serves for capitals too, as each blank is lowered before the search.
    // "[T]he" looks for "t" and then also needs "y" in the capitals cell; "[q]" is refused for
    // Swahili, which has no such key.
    const std::string keys = getKeyboardLayout(read.language, false);
    for (const int position : read.problem.blankPositions) {
        const char blank = read.problem.text[position];
        const char key = char(std::tolower(static_cast<unsigned char>(blank)));
        Row::require(keys.find(key) != std::string::npos,
                     fmt::format("\"{}\" is no key of the keyboard", blank));
        Row::require(
            !std::isupper(static_cast<unsigned char>(blank)) || read.problem.showCapitalButton,
            fmt::format("the capital \"{}\" cannot be typed without the capital key", blank));
    }
    return read;
}

}  // namespace

// "[T]he cat@sat[.]" gives the text "The catsat.", the blanks 0 and 10 and the line break 7. The
// marks themselves never enter the text, so positions count only what is shown. "[ab]" makes two
// blanks, one a character, and of several "@" the last one counts.
SentenceBridgeProblemStruct parseSentence(const std::string& markedUp) {
    SentenceBridgeProblemStruct problem;
    bool isBracketed = false;
    for (const char c : markedUp) {
        if (c == '[') {
            isBracketed = true;
        } else if (c == ']') {
            isBracketed = false;
        } else if (c == '@') {
            problem.lineBreakPosition = int(problem.text.size());
        } else {
            if (isBracketed) {
                problem.blankPositions.push_back(int(problem.text.size()));
                if (isLetter(c)) problem.hasLetterBlank = true;
            }
            problem.text += c;
        }
    }
    return problem;
}

std::string getKeyboardLayout(const std::string& languageTag, bool capitals) {
    std::string letters =
        languageTag == kSwahiliTag ? "abcdefghijklmnoprstuvwyz" : "abcdefghijklmnopqrstuvwxyz";
    // Raised before the marks are added, so both layouts have the same length and order, which the
    // capital key relies on.
    if (capitals) {
        std::transform(letters.begin(), letters.end(), letters.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
    }
    return letters + kMarks;
}

DrawnProblems loadData(std::string_view table, const std::string& languageTag, int level,
                       bool allWorksheets) {
    std::vector<Read> rows;
    std::vector<int> worksheets;
    const auto use = [&](const Row& row) {
        Read found = read(row);
        if (found.language != languageTag || found.level != level) return;
        // Each worksheet is listed once, so one with many sentences is no likelier to be drawn
        // than one with few.
        if (std::find(worksheets.begin(), worksheets.end(), found.worksheet) == worksheets.end()) {
            worksheets.push_back(found.worksheet);
        }
        rows.push_back(std::move(found));
    };
    forEachRow(kTablePath, table, use, kRows);
    if (worksheets.empty()) {
        throw std::out_of_range(
            fmt::format("{} has no level {} for {}", kTablePath, level, languageTag));
    }
    DrawnProblems drawn;
    // Drawn even when allWorksheets is set; the number then names just one of the worksheets whose
    // problems are returned. The problems keep the table's order.
    drawn.worksheet = worksheets[randomIndex(worksheets.size())];
    for (const Read& row : rows) {
        if (allWorksheets || row.worksheet == drawn.worksheet)
            drawn.problems.push_back(row.problem);
    }
    return drawn;
}

// The rows are walked with an empty callback, for the IDs that forEachRow gathers; read is not
// called, so the sentences go unchecked here.
std::vector<std::string> levelIDsIn(std::string_view table) {
    return forEachRow(
               kTablePath, table, [](const Row&) {}, kRows)
        .all();
}

}  // namespace SentenceBridge

/*
 * Turns the text of the level table into worksheets of words that the wheels can spell. Rows are
 * first checked one at a time and gathered by language and level, worksheet and problem number.
 * Only then are the words of each worksheet compared in length, because a later row may still
 * replace the problem that sets it. What passes both steps is added in the order of the numbers,
 * not of the rows.
 */
#include "games/wordbuilding/wordmachine/LevelData.h"

#include <algorithm>
#include <istream>
#include <map>

#include "base/Ascii.h"
#include "base/ContentError.h"
#include "toolkit/LevelTable.h"

namespace zavedorovu::wordmachine {
namespace {

constexpr char kLegit[] = "LEGIT";
constexpr char kMadeUp[] = "MADEUP";
constexpr long long kMostSheets = 1000;

// Keeps the row's line beside the problem, so that the second pass can still report where it
// stood.
struct Draft {
    Problem problem;
    int line = 0;
};

int lineAt(std::string_view text, std::istream& in) {
    // A failed stream answers -1, which turns into a huge size and is cut to the end of the text.
    const auto at = std::min<std::size_t>(std::size_t(in.tellg()), text.size());
    return 1 + int(std::ranges::count(text.substr(0, at), '\n'));
}

}  // namespace

Problem Problem::fromInputStream(std::istream& in) {
    std::string type;
    Problem problem;
    in >> type >> problem.word >> problem.correctCard >> problem.wrongCard >> problem.speakWord;
    // The stream stays failed, which is how the caller tells a short row from a full one. A
    // made-up word needs both picture fields too, as the fields are read by position.
    if (!in) return {};
    if (type == kMadeUp) problem.type = MADEUP;
    if (type != kLegit && type != kMadeUp) problem.type = UNKNOWN;
    return problem;
}

std::string Problem::fault() const {
    if (type != LEGIT && type != MADEUP) return "the type is neither LEGIT nor MADEUP";
    if (word.size() < kShortestWord || word.size() > kLongestWord) {
        return fmt::format("\"{}\" has not 3 to 6 letters", word);
    }
    const auto isLetter = [](char letter) { return isUpper(toUpper(letter)); };
    if (!std::ranges::all_of(word, isLetter)) return fmt::format("\"{}\" is not all A to Z", word);
    // A made-up word shows no cards, so its two pictures may be the same.
    if (legitType() && correctCard == wrongCard) return "the two pictures are one";
    return {};
}

LevelData LevelData::defaultData() {
    return LevelData(kTable, readLevelFile(kTable));
}

LevelData::LevelData(const char* path, std::string_view text)
    : Levels<Problem>(path, Languages::OwnOrEnglish) {
    std::map<Key, std::map<long long, std::map<long long, Draft>>> drafts;
    const TableFormat format{.path = path, .languages = Languages::OwnOrEnglish};
    forEachRecord(format, text, [&](const RecordHead& head, std::istream& in) -> std::string {
        // Taken before the problem is read, since reading moves the position on.
        const int line = lineAt(text, in);
        Problem problem = Problem::fromInputStream(in);
        if (!in) return "the problem is cut short";
        if (head.sheetID < 1 || head.problemID < 1) return "a worksheet or problem number is 0";
        if (head.sheetID > kMostSheets || head.problemID > kMostProblemsInASheet) {
            return "a worksheet or problem number is too high";
        }
        if (std::string fault = problem.fault(); !fault.empty()) return fault;
        // Reached only by rows without a fault, so a bad later row leaves an earlier good one of
        // the same numbers in place.
        drafts[keyOf(head.languageTag, head.level)][head.sheetID][head.problemID] = {problem, line};
        return {};
    });
    for (const auto& [key, sheets] : drafts) {
        for (const auto& [sheetID, problems] : sheets) {
            // The lowest problem number sets the length, wherever its row stands: if problem 2 is
            // "cat" and problem 1, further down, is "ship", the length is 4 and "cat" is skipped.
            // A worksheet has an entry here only once a problem was stored, so there is a first.
            const std::size_t length = problems.begin()->second.problem.word.size();
            for (const auto& [problemID, draft] : problems) {
                if (draft.problem.word.size() == length) {
                    add(key, int(sheetID), draft.problem);
                } else {
                    reportSkippedRow(
                        path, draft.line,
                        fmt::format("\"{}\" has not the {} letters of the worksheet's first",
                                    draft.problem.word, length));
                }
            }
        }
    }
}

std::vector<int> levelIDs() {
    return LevelData::defaultData().levelIDsFor(currentLanguageTag());
}

}  // namespace zavedorovu::wordmachine

/*
 * Turns the level table into checked problems and draws the ones for one game. A row becomes a
 * Problem only if fault() finds nothing wrong, so operands() and answer() need no checks of their
 * own afterwards. The choice then filters by level and settles on one worksheet or on a few
 * shuffled rows.
 */
#include "games/shop/rovuraver/LevelData.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "toolkit/Row.h"

namespace RovurAver {
namespace {

constexpr int kColumns = 8;
// Its tray box of ten slots, once full, would count as a closed box, and nothing would clear the
// mango flag.
constexpr int kUnplayableSubtrahend = 20;

// Four digits at most, so the number fits an int with room to spare; a sign, a decimal point or an
// empty text fails.
bool isWholeNumber(const std::string& text) {
    return !text.empty() && text.size() <= 4 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Splits only at the sign the type calls for: "15-7" gives 15 and 7 as SUB, but stays one piece
// under another type, and fault() turns it down.
std::vector<std::string> terms(const Problem& problem) {
    return MavoUtil::split(problem.expression, problem.isSubtraction() ? '-' : '+');
}

}  // namespace

std::vector<int> Problem::operands() const {
    std::vector<int> numbers;
    for (const std::string& term : terms(*this)) numbers.push_back(MavoUtil::stoi(term));
    return numbers;
}

int Problem::answer() const {
    const std::vector<int> numbers = operands();
    if (numbers.empty()) return 0;
    int result = numbers.front();
    // 15-7 starts from 15 and adds -7, which gives 8; 3+4+5 gives 12.
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        result += isSubtraction() ? -numbers[i] : numbers[i];
    }
    return result;
}

std::string Problem::fault() const {
    const std::vector<std::string> parts = terms(*this);
    // The count and the digits are checked first, because answer() parses the parts and
    // operands()[1] needs a second one.
    if (parts.size() < 2) return "fewer than two numbers";
    if (std::ranges::any_of(
            parts, [](const std::string& part) { return !isWholeNumber(MavoUtil::trim(part)); })) {
        return "a number is not a whole number";
    }
    if (isSubtraction() && parts.size() > 2) return "a difference of more than two numbers";
    if (answer() < 0) return "the difference is negative";
    if (isSubtraction() && operands()[1] == kUnplayableSubtrahend) return "20 to take away";
    return {};
}

std::vector<Problem> readProblems(std::string_view text) {
    std::vector<Problem> problems;
    forEachRow(kDataFile, text, [&](const Row& row) {
        Row::require(row.size() >= kColumns, "the row has fewer than eight cells");
        Problem problem{.level = MavoUtil::stoi(row.text(1)),
                        .worksheet = MavoUtil::stoi(row.text(2)),
                        .problem = row.text(3),
                        .type = row.text(4),
                        .expression = row.text(5),
                        .extra1 = row.text(6),
                        .extra2 = row.text(7)};
        const std::string fault = problem.fault();
        Row::require(fault.empty(), fault);
        problems.push_back(std::move(problem));
    });
    return problems;
}

ChosenProblems chooseProblems(const std::vector<Problem>& all, int level) {
    std::vector<Problem> rows;
    std::set<int> sheets;
    for (const Problem& problem : all) {
        if (problem.level != level) continue;
        rows.push_back(problem);
        sheets.insert(problem.worksheet);
    }
    if (rows.empty()) throw ContentError("{} has no problems for level {}", kDataFile, level);
    ChosenProblems chosen;
    // The set is sorted, so this tests the highest worksheet number, not how many sheets there
    // are. The throw above keeps rbegin() off an empty set.
    if (*sheets.rbegin() >= 2) {
        chosen.worksheet = randomElement(sheets);
        std::erase_if(rows, [&](const Problem& row) { return row.worksheet != chosen.worksheet; });
        chosen.problems = std::move(rows);
        return chosen;
    }
    // Shuffled before the cut, or the first five rows of the file would be played each time. Eight
    // rows shrink to five, three all stay, and worksheet keeps its default of 1.
    for (std::size_t i = 1; i < rows.size(); ++i) std::swap(rows[i], rows[std::rand() % (i + 1)]);
    if (rows.size() > std::size_t(kProblemsOfOneSheet)) rows.resize(kProblemsOfOneSheet);
    chosen.problems = std::move(rows);
    return chosen;
}

}  // namespace RovurAver

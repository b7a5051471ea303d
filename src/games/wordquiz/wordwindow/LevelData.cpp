/*
 * Turns the rows of a language's problem table into the play list of one level. loadData walks the
 * table, parses each row of the level with fromRow, has fault look it over before keeping it, and
 * then hands out the rows of one worksheet, or all of them. Nothing is kept between calls.
 * levelIDs reads the table by itself, only to find the highest level number.
 */
#include "games/wordquiz/wordwindow/LevelData.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "base/ContentError.h"
#include "base/Random.h"
#include "locale/LanguageManager.h"
#include "toolkit/Levels.h"

namespace zavedorovu::wordwindow {
namespace {

constexpr int kCells = 29;
constexpr int kMostInAGroupZero = 20;
constexpr int kMostToTakeFrom = 20;
constexpr int kMostCompared = 19;
constexpr int kMostRows = 4, kMostInARow = 10;
constexpr int kMostIncluded = 20;
constexpr int kMostOnACard = 10;

}  // namespace

// Cells are read by fixed position, 0 to 28, so a change of the table's columns must change these
// indices and kCells together. The length is checked first because the last picture stands in cell
// 28. rightAnswer counts the cards from 1, not from 0.
WordWindowLevelStruct WordWindowLevelStruct::fromRow(const Row& row) {
    Row::require(row.size() >= kCells, "the row has fewer than 29 cells");
    Problem p;
    p.languageTag = row.text(0);
    p.level = row.number(1);
    p.worksheet = row.number(2);
    p.problemNumber = row.number(3);
    p.problemType = row.number(4);
    p.questionSpeech = row.text(5);
    p.questionText = row.text(6);
    for (int i = 0; i < kCards; ++i) {
        p.exampleTexts[std::size_t(i)] = row.text(7 + i);
        p.exampleSubTexts[std::size_t(i)] = row.text(11 + i);
    }
    p.rightFormula = row.text(15);
    p.rightAnswer = row.numberWithin(16, 1, kCards);
    for (int i = 0; i < kGroups; ++i) p.objectCounts[std::size_t(i)] = row.numberOr(17 + i, 0);
    p.equationLeft = row.numberOr(21, 0);
    p.equationRight = row.numberOr(22, 0);
    p.equationOperator = row.text(23);
    p.equationUnknown = row.text(24);
    for (int i = 0; i < kGroups; ++i) p.objectImages[std::size_t(i)] = row.text(25 + i);
    return p;
}

int WordWindowLevelStruct::getTotalObjectCount() const {
    return std::accumulate(objectCounts.begin(), objectCounts.end(), 0);
}

int WordWindowLevelStruct::getSubtractionResult() const {
    return objectCounts[0] - objectCounts[1] - objectCounts[2] - objectCounts[3];
}

// Counts of 5, 3, 0, 2 give 1: the search stops at the first zero and does not see the later 2. A
// zero in the first group gives -1, so test the result before using it as an index.
int WordWindowLevelStruct::getLastObjectCountIndex() const {
    for (int i = 0; i < kGroups; ++i) {
        if (objectCounts[std::size_t(i)] == 0) return i - 1;
    }
    return kGroups - 1;
}

// What the stones can show: the board holds four rows of ten.
std::string WordWindowLevelStruct::fault() const {
    // Negative counts go first, since a total could hide them: 25 and -10 add up to 15, which
    // would pass as an inclusion.
    if (std::ranges::any_of(objectCounts, [](int n) { return n < 0; }))
        return "a count is negative";
    const int a = objectCounts[0], b = objectCounts[1];
    switch (type()) {
        case WordWindowProblemType::Addition:
            if (getTotalObjectCount() > kMostStones) return "more than 40 stones to lay";
            if (a > kMostInAGroupZero) return "more than 20 stones in the first group";
            break;
        case WordWindowProblemType::Subtraction:
            if (a > kMostToTakeFrom) return "more than 20 stones to take from";
            if (getSubtractionResult() < 0) return "more stones are taken than there are";
            break;
        case WordWindowProblemType::Comparison:
            if (a < 1 || b < 1 || a > kMostCompared || b > kMostCompared) {
                return "a compared count is not 1 to 19";
            }
            break;
        case WordWindowProblemType::Multiply:
            if (a < 1 || a > kMostRows || b < 1 || b > kMostInARow) {
                return "a product is not 1 to 4 rows of 1 to 10";
            }
            break;
        case WordWindowProblemType::Inclusion:
            if (getTotalObjectCount() > kMostIncluded) return "more than 20 stones to include";
            break;
        case WordWindowProblemType::Equation: {
            const std::string& op = equationOperator;
            if (op != "+" && op != "-" && op != "*" && op != "/") return "an unknown operator";
            if (equationUnknown != "A" && equationUnknown != "B" && equationUnknown != "C") {
                return "the unknown is not A, B or C";
            }
            const int l = equationLeft, r = equationRight;
            // The operator is known by now, so what is not +, - or * is a division. A zero divisor
            // gives -1 without running l / r, and the next check returns before that -1 is used.
            const int result = op == "+"   ? l + r
                               : op == "-" ? l - r
                               : op == "*" ? l * r
                               : r == 0    ? -1
                                           : l / r;
            if (op == "/" && (r == 0 || l % r != 0)) return "a division that is not exact";
            // The result has to fit on a card as well: 6 + 5 passes with both operands but fails
            // with 11, and 3 - 5 fails with -2.
            for (const int value : {l, r, result}) {
                if (value < 0 || value > kMostOnACard) return "a value is not 0 to 10";
            }
            break;
        }
    }
    return {};
}

std::string levelFileOf(const std::string& languageCode) {
    return "games/wordwindow/wordwindow_level_" + languageCode + ".tsv";
}

std::string hostLanguageCode() {
    return LanguageManager::getInstance().languageCode;
}

PlayList loadData(const std::string& tableText, int level, bool allWorksheets) {
    const std::string file = levelFileOf(hostLanguageCode());
    std::vector<Problem> rows;
    std::set<int> worksheets;
    forEachRow(file, tableText, [&](const Row& row) {
        // Rows of other levels are passed over before they are parsed, so a fault in one of them
        // does not keep this level from loading.
        if (row.number(1) != level) return;
        Problem problem = Problem::fromRow(row);
        const std::string fault = problem.fault();
        Row::require(fault.empty(), fault);
        // The set holds a worksheet once however many rows it has, so a long worksheet takes no
        // more places in the draw than a short one.
        worksheets.insert(problem.worksheet);
        rows.push_back(std::move(problem));
    });
    // This has to stand before the draw: without rows the set is empty, and the iterator would
    // have no element to point at.
    if (rows.empty()) throw ContentError("{} has no problems for level {}", file, level);
    PlayList list{.worksheet = *std::next(worksheets.begin(), randomIndex(worksheets.size()))};
    for (Problem& problem : rows) {
        if (allWorksheets || problem.worksheet == list.worksheet) {
            list.problems.push_back(std::move(problem));
        }
    }
    return list;
}

std::vector<std::string> levelIDs() {
    int highest = 0;
    forEachRow(levelFileOf(hostLanguageCode()),
               [&](const Row& row) { highest = std::max(highest, row.numberOr(1, 0)); });
    std::vector<std::string> ids;
    // A number without rows is listed too: levels 1, 2 and 5 in the table give "1" to "5". A table
    // without rows gives an empty list.
    for (int level = 1; level <= highest; ++level) ids.push_back(std::to_string(level));
    return ids;
}

}  // namespace zavedorovu::wordwindow

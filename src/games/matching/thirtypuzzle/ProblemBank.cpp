/*
 * Turns the level table into the list of problems for one play. loadData reads the whole table on
 * each call, checks every row, keeps those of the wanted level, then shuffles and trims them. It
 * also leaves the highest level behind in maxLevel_, which getLevels depends on.
 */
#include "games/matching/thirtypuzzle/ProblemBank.h"

#include <algorithm>
#include <set>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "base/Singleton.h"
#include "toolkit/Row.h"

namespace ThirtyPuzzle {
namespace {

constexpr int kCells = 6;
constexpr int kLeastNumbers = 1;
constexpr char kShuffled[] = "Y";

std::vector<int> numbersOf(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& part : MavoUtil::split(text, ','))
        numbers.push_back(MavoUtil::stoi(part));
    return numbers;
}

std::string cell(const Row& row, int column) {
    // Spaces go before the text is split, so "5, 17" reads as "5,17".
    return MavoUtil::removeSpaces(row.text(column));
}

// Rows that could never be played are given up with their cause.
void check(const ThirtyPuzzleLevelStruct& problem, int count) {
    const std::vector<int> board = problem.boardNumbers();
    Row::require(int(board.size()) >= kLeastNumbers && int(board.size()) <= kMostNumbers,
                 "a board holds 1 to 30 numbers");
    // A set drops repeats: "3,5,3" leaves two numbers against three on the board.
    Row::require(std::set<int>(board.begin(), board.end()).size() == board.size(),
                 "a number stands twice on the board");
    const std::vector<int> answers = problem.answerNumbers();
    // One match is enough. With none, every button would be fixed and no placing could ever finish
    // the board.
    Row::require(
        std::ranges::any_of(
            answers, [&](int answer) { return std::ranges::find(board, answer) != board.end(); }),
        "no answer is on the board");
    Row::require(count > 0, "the level plays no problem");
}

}  // namespace

std::vector<int> ThirtyPuzzleLevelStruct::boardNumbers() const {
    return numbersOf(board);
}

std::vector<int> ThirtyPuzzleLevelStruct::answerNumbers() const {
    return numbersOf(answers);
}

ProblemBank& ProblemBank::getInstance() {
    return singleton<ProblemBank>();
}

void ProblemBank::init() {
    maxLevel_ = 0;
    problemCount_ = 0;
}

std::vector<ThirtyPuzzleLevelStruct> ProblemBank::loadData(int level) {
    std::vector<ThirtyPuzzleLevelStruct> problems;
    bool shuffled = false;
    maxLevel_ = 0;  // of the table as it is now
    forEachRow(kTablePath, [&](const Row& row) {
        // Has to come first, since the cells up to index 5 are read below.
        Row::require(row.size() >= kCells, "a row has six cells");
        const ThirtyPuzzleLevelStruct problem{.level = MavoUtil::stoi(cell(row, 0)),
                                              .problem = MavoUtil::stoi(cell(row, 1)),
                                              .board = cell(row, 2),
                                              .answers = cell(row, 3),
                                              .random = cell(row, 4)};
        const int count = MavoUtil::stoi(cell(row, 5));
        check(problem, count);
        // Raised before the level is compared, so rows of other levels count, but after the check,
        // so a rejected row does not.
        maxLevel_ = std::max(maxLevel_, problem.level);
        if (problem.level != level) return;
        problemCount_ = count;
        shuffled = problem.random == kShuffled;
        problems.push_back(problem);
    });
    // Shuffled before trimming: with eight rows and a count of five, any five may be played, not
    // just the first five.
    if (shuffled) zavedorovu::Random::shuffle(problems);
    // The test keeps resize from adding blank problems when the level has fewer rows than its
    // count.
    if (int(problems.size()) > problemCount_) problems.resize(std::size_t(problemCount_));
    return problems;
}

std::vector<int> ProblemBank::getLevels() {
    // Called only to refresh maxLevel_; its list is dropped.
    loadData(1);
    std::vector<int> levels;
    // Gaps are filled: a table with levels 1 and 3 gives 1, 2 and 3. Without a valid row the list
    // is empty.
    for (int level = 1; level <= maxLevel_; ++level) levels.push_back(level);
    return levels;
}

}  // namespace ThirtyPuzzle

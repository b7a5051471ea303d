/*
 * Reads the table of levels, checks its rows and draws random problems for a level. `loadData`
 * takes each row through `levelOf` and `faultOf`, and `generateParameters` calls `getValidProblem`
 * until it has as many different problems as the row asks for. That drawing has no limit of its
 * own and relies on the count that `faultOf` made beforehand. Counting and drawing must therefore
 * judge a problem alike, which they do by sharing `isValid` and `apply`. `loadData` also raises
 * `highestLevel_`, from which the list of levels is made.
 */
#include "games/arithmetic/doubledigit/DoubleDigitProblemBank.h"

#include <algorithm>
#include <optional>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "toolkit/Levels.h"
#include "toolkit/Row.h"

namespace {

constexpr int kCellCount = 8;
// Past this many pairs of numbers a row counts as one whose problems are too hard to find.
constexpr long long kMostPairsToCount = 20'000'000;

struct Interval {
    int low = 0;
    int high = 0;
    // Both ends belong to the interval: 3 to 7 has five numbers. The sum is done in `long long`,
    // so that wide bounds do not overflow.
    long long size() const { return (long long)high - low + 1; }
};
using Intervals = std::vector<Interval>;

std::optional<int> wholeNumber(const std::string& text) {
    const std::string trimmed = MavoUtil::trim(text);
    // Nine digits at most, since 999999999 still fits an `int` and `std::stoi` would throw on a
    // number that does not. A sign is refused too, as only digits pass.
    if (trimmed.empty() || trimmed.size() > 9) return std::nullopt;
    if (!std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(trimmed);
}

// The numbers that a number specification can give; none when it is malformed.
std::optional<Intervals> numbersOf(const std::string& specification) {
    // A dash means a range, so an operand cannot be negative: "-5" is malformed. "10-99" gives one
    // interval of 90 numbers, and "9-3" is malformed because its bounds are the wrong way round.
    if (MavoUtil::contains(specification, "-")) {
        const auto bounds = MavoUtil::splitKeepingLast(specification, '-');
        if (bounds.size() != 2) return std::nullopt;
        const auto low = wholeNumber(bounds[0]);
        const auto high = wholeNumber(bounds[1]);
        if (!low || !high || *low > *high) return std::nullopt;
        return Intervals{{*low, *high}};
    }
    Intervals listed;
    // A single number comes through here as a list of one. One bad piece makes the whole
    // specification malformed.
    for (const std::string& piece : MavoUtil::splitKeepingLast(specification, ',')) {
        const auto number = wholeNumber(piece);
        if (!number) return std::nullopt;
        listed.push_back({*number, *number});
    }
    return listed;
}

// The answers that an answer specification admits, as far as they are numbers.
std::optional<Intervals> answersOf(const std::string& specification) {
    // The comma is looked for before the dash, so that a list can hold negative answers: "-3,5"
    // gives -3 and 5. Pieces that are no numbers are passed over here, unlike in `numbersOf`.
    if (MavoUtil::contains(specification, ",")) {
        Intervals listed;
        for (const std::string& piece : MavoUtil::split(specification, ',')) {
            const std::string trimmed = MavoUtil::trim(piece);
            if (MavoUtil::startsWith(trimmed, "-")) {
                if (const auto number = wholeNumber(trimmed.substr(1))) {
                    listed.push_back({-*number, -*number});
                }
            } else if (const auto number = wholeNumber(trimmed)) {
                listed.push_back({*number, *number});
            }
        }
        return listed;
    }
    // Without a comma a dash is read as a range, so "-3" by itself counts as lacking a bound.
    if (MavoUtil::contains(specification, "-")) return numbersOf(specification);
    if (const auto number = wholeNumber(specification)) return Intervals{{*number, *number}};
    // Other text is no fault yet. No answer matches it in `checkResultValid`, so the row fails
    // later, when its problems are counted.
    return Intervals{};
}

int lowest(const Intervals& intervals) {
    // Needs at least one interval. A list keeps the order it was written in, so each interval has
    // to be looked at.
    int low = intervals.front().low;
    for (const Interval& interval : intervals) low = std::min(low, interval.low);
    return low;
}

int highest(const Intervals& intervals) {
    int high = intervals.front().high;
    for (const Interval& interval : intervals) high = std::max(high, interval.high);
    return high;
}

long long sizeOf(const Intervals& intervals) {
    long long size = 0;
    for (const Interval& interval : intervals) size += interval.size();
    return size;
}

std::vector<char> operationsOf(const DoubleDigitLevelStruct& row) {
    std::vector<char> operations;
    if (row.isAdditionAllowed) operations.push_back('+');
    if (row.isSubtractionAllowed) operations.push_back('-');
    return operations;
}

int apply(int lhs, char op, int rhs) {
    return op == '+' ? lhs + rhs : lhs - rhs;
}

// Whether the answers that the operands reach and the row admits go outside what the
// pad can type.
std::string answerFault(const DoubleDigitLevelStruct& row, const Intervals& first,
                        const Intervals& second) {
    const auto admitted = answersOf(row.answer);
    if (!admitted) return "the answer's range lacks a bound";
    // Starts from the opposite ends, so that the operations can only widen the reach. For 10-20
    // and 5-30, adding reaches 15 to 50 and subtracting -20 to 15, together -20 to 50.
    int reachedLow = kLargestDoubleDigitAnswer, reachedHigh = 0;
    for (const char op : operationsOf(row)) {
        const int low =
            op == '+' ? lowest(first) + lowest(second) : lowest(first) - highest(second);
        const int high =
            op == '+' ? highest(first) + highest(second) : highest(first) - lowest(second);
        reachedLow = std::min(reachedLow, low);
        reachedHigh = std::max(reachedHigh, high);
    }
    for (const Interval& answers : *admitted) {
        // Both halves are needed. Operands that can reach -20 do no harm when the row admits 0-50,
        // because `isValid` then turns the negative answers away, and a negative answer in the
        // list does none if the operands never fall below zero.
        if (answers.low < 0 && reachedLow < 0) return "it could need a negative answer";
        if (answers.high > kLargestDoubleDigitAnswer && reachedHigh > kLargestDoubleDigitAnswer) {
            return "it could need an answer of more than five digits";
        }
    }
    return {};
}

// How many different problems the row admits, counted up to its number of problems.
long long countProblems(const DoubleDigitLevelStruct& row, const Intervals& first,
                        const Intervals& second) {
    long long found = 0, pairs = 0;
    for (const Interval& lhsRange : first) {
        for (int lhs = lhsRange.low; lhs <= lhsRange.high; ++lhs) {
            for (const Interval& rhsRange : second) {
                for (int rhs = rhsRange.low; rhs <= rhsRange.high; ++rhs) {
                    // Giving up returns fewer than the row asks for, since the count would
                    // otherwise have ended below, and `faultOf` reads that as too few. It keeps a
                    // check of wide ranges from taking very long.
                    if (++pairs > kMostPairsToCount) return found;
                    std::vector<int> answers;
                    for (const char op : operationsOf(row)) {
                        const int answer = apply(lhs, op, rhs);
                        // The same two numbers with the same answer are one problem: 7 + 0 and 7 -
                        // 0 count once. `generateParameters` compares in the same way, and a
                        // looser count here could leave it drawing forever.
                        const bool isNew =
                            std::find(answers.begin(), answers.end(), answer) == answers.end();
                        if (isNew && DoubleDigit_ProblemBank::isValid(row, lhs, op, answer)) {
                            answers.push_back(answer);
                        }
                    }
                    found += (long long)answers.size();
                    if (found >= row.problemCount) return found;
                }
            }
        }
    }
    return found;
}

DoubleDigitLevelStruct levelOf(const Row& row) {
    // Columns 0 to 7 are read below, so a shorter row must be stopped first.
    Row::require(row.size() >= kCellCount, "a row needs eight cells");
    // Spaces are taken out everywhere, so "10 - 99" reads as "10-99".
    const auto cell = [&row](int column) { return MavoUtil::removeSpaces(row.text(column)); };
    return {
        .level = row.number(0),
        .firstNumber = cell(1),
        .isAdditionAllowed = cell(2) == "TRUE",
        .isSubtractionAllowed = cell(3) == "TRUE",
        .secondNumber = cell(4),
        .answer = cell(5),
        .regrouping = cell(6),
        .problemCount = row.number(7),
    };
}

}  // namespace

// Gives the first fault found, or an empty text for none. The order matters: the numbers must have
// been read before their bounds are compared, and the count, the slowest check, comes last.
std::string faultOf(const DoubleDigitLevelStruct& row) {
    if (row.level < 1) return "the level must be 1 or more";
    if (row.problemCount < 1) return "a level needs at least one problem";
    if (!row.isAdditionAllowed && !row.isSubtractionAllowed) return "it allows no operation";
    const auto first = numbersOf(row.firstNumber);
    const auto second = numbersOf(row.secondNumber);
    if (!first || !second) return "a number's range lacks a bound or is not a number";
    if (highest(*first) > kLargestDoubleDigitAnswer ||
        highest(*second) > kLargestDoubleDigitAnswer) {
        return "a number has more than five digits";
    }
    if (std::string fault = answerFault(row, *first, *second); !fault.empty()) return fault;
    // A cheap upper bound first, with two operations for each pair: 3 numbers and 4 numbers give
    // at most 24 problems, so a row that wants 25 fails without any being tried.
    if (sizeOf(*first) * sizeOf(*second) * 2 < row.problemCount ||
        countProblems(row, *first, *second) < row.problemCount) {
        return fmt::format("it admits fewer than {} different problems", row.problemCount);
    }
    return {};
}

std::vector<DoubleDigitLevelStruct> DoubleDigit_ProblemBank::loadData(int level) {
    std::vector<DoubleDigitLevelStruct> rows;
    forEachRow(kDoubleDigitTable, [&](const Row& row) {
        // A row with an empty first cell is skipped without a check.
        if (row.text(0).empty()) return;
        DoubleDigitLevelStruct read = levelOf(row);
        // Each remaining row is checked, whatever level was asked for, so a faulty row shows up on
        // the first load and not only when its level is played.
        const std::string fault = faultOf(read);
        Row::require(fault.empty(), fault);
        // Taken before the level is compared, so that it covers the whole table.
        highestLevel_ = std::max(highestLevel_, read.level);
        if (read.level == level) rows.push_back(std::move(read));
    });
    return rows;
}

int DoubleDigit_ProblemBank::getNumber(const std::string& specification) {
    // Expects a specification that `numbersOf` accepts; `at` throws if a bound is missing. The
    // dash can be tested first here because operands are never negative.
    if (MavoUtil::contains(specification, "-")) {
        const auto bounds = MavoUtil::split(specification, '-');
        return randomInt(MavoUtil::stoi(bounds.at(0)), MavoUtil::stoi(bounds.at(1)));
    }
    if (MavoUtil::contains(specification, ",")) {
        return MavoUtil::stoi(randomElement(MavoUtil::split(specification, ',')));
    }
    return MavoUtil::stoi(specification);
}

bool DoubleDigit_ProblemBank::checkResultValid(const std::string& specification, int answer) {
    const std::string written = std::to_string(answer);
    // Looks for the comma first, as `answersOf` does, so that "-3,5" admits -3. Pieces are
    // compared as text: " 5" matches 5 once trimmed, but "05" does not.
    if (MavoUtil::contains(specification, ",")) {
        const auto pieces = MavoUtil::split(specification, ',');
        return std::any_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
            return MavoUtil::trim(piece) == written;
        });
    }
    if (MavoUtil::contains(specification, "-")) {
        const auto bounds = MavoUtil::split(specification, '-');
        if (bounds.size() < 2) return false;
        // Both bounds are admitted: "10-20" takes 10 and 20.
        return MavoUtil::stoi(bounds[0]) <= answer && answer <= MavoUtil::stoi(bounds[1]);
    }
    return specification == written;
}

// Tells from the digits of the first number and the answer whether a column carries or borrows,
// without the second number. In 27 + 5 = 32 the ones fall from 7 to 2, which only a carry can do;
// in 32 - 5 = 27 they rise from 2 to 7, which takes a borrow. The lowest column that regroups has
// nothing coming in from the right, so it always shows.
bool DoubleDigit_ProblemBank::checkRegrouping(int lhs, char op, int answer) {
    if (op != '+' && op != '-') return false;
    while (true) {
        const int lhsDigit = lhs % 10, answerDigit = answer % 10;
        if (op == '+' && lhsDigit > answerDigit) return true;
        if (op == '-' && lhsDigit < answerDigit) return true;
        lhs /= 10;
        answer /= 10;
        // Once either number has run out of digits, no further column can regroup: 5 + 10 = 15
        // ends here after the ones.
        if (lhs == 0 || answer == 0) return false;
    }
}

bool DoubleDigit_ProblemBank::isValid(const DoubleDigitLevelStruct& row, int lhs, char op,
                                      int answer) {
    if (!checkResultValid(row.answer, answer)) return false;
    if (row.regrouping == "YES") return checkRegrouping(lhs, op, answer);
    if (row.regrouping == "NO") return !checkRegrouping(lhs, op, answer);
    // Any other text in the cell leaves both kinds of problem in.
    return true;
}

DoubleDigitProblem DoubleDigit_ProblemBank::getValidProblem(DoubleDigitLevelStruct& row) {
    std::vector<char> operations = operationsOf(row);
    // Draws both numbers and the operation afresh after each miss, and returns only when a problem
    // fits. A row that admits none would keep it here forever, so `faultOf` has to come first.
    while (true) {
        const int lhs = getNumber(row.firstNumber);
        const int rhs = getNumber(row.secondNumber);
        zavedorovu::Random::shuffle(operations);
        // There is at least one operation to take, because `faultOf` reports a row that allows
        // none.
        const char op = operations.front();
        const int answer = apply(lhs, op, rhs);
        if (isValid(row, lhs, op, answer)) return {lhs, rhs, std::string(1, op), answer};
    }
}

Json::Value DoubleDigit_ProblemBank::generateParameters(int level) {
    std::vector<DoubleDigitLevelStruct> rows = loadData(level);
    Json::Value problems(Json::arrayValue);
    // A level without a row gives an empty list of problems. Otherwise the first row of the level
    // supplies them all.
    if (!rows.empty()) {
        DoubleDigitLevelStruct& row = rows.front();
        while (int(problems.size()) < row.problemCount) {
            const DoubleDigitProblem problem = getValidProblem(row);
            // The operation is left out of the comparison, to agree with `countProblems`. A
            // stricter test here could ask for more problems than were counted and never finish.
            const bool isRepeated =
                std::any_of(problems.begin(), problems.end(), [&](const Json::Value& earlier) {
                    return earlier["lhs"].asInt() == problem.lhs &&
                           earlier["rhs"].asInt() == problem.rhs &&
                           earlier["answer"].asInt() == problem.answer;
                });
            if (isRepeated) continue;
            Json::Value drawn;
            drawn["lhs"] = problem.lhs;
            drawn["op"] = problem.op;
            drawn["rhs"] = problem.rhs;
            drawn["answer"] = problem.answer;
            problems.append(drawn);
        }
    }
    Json::Value parameters;
    parameters["level"] = level;
    parameters["problems"] = problems;
    return parameters;
}

std::vector<int> DoubleDigit_ProblemBank::getCandidateLevelIDs() {
    // Called only to bring `highestLevel_` up to date. The 1 has no effect on that, as each load
    // goes through the whole table.
    loadData(1);
    std::vector<int> levels;
    for (int level = 1; level <= highestLevel_; ++level) levels.push_back(level);
    return levels;
}

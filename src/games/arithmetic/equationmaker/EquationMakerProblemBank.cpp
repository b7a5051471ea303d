/*
 * Turns one row of a text table into a level's set of random equation problems and hands the set
 * over as JSON. generateParameters reads the table afresh, keeps the matching row in settings_ and
 * lets makeProblems build by that row's level type. A problem is a flat list of entries, each a
 * number or a sign code with its row type and two display flags. The drawing methods read
 * settings_, so generateParameters or setSettings must come before them. They rely on the limits
 * that faultOf enforces while the table is read and do not check them again.
 */
#include "games/arithmetic/equationmaker/EquationMakerProblemBank.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <sstream>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "toolkit/Levels.h"

using Bank = EquationMakerProblemBank;

namespace {

constexpr int kFieldCount = 9;
// The upper row has three number cards, so no more than three of its places can be open.
constexpr int kMostUpperAnswers = 3;
constexpr int kFewestRepeats = 2;
constexpr int kMostRepeats = 5;  // more addends run off the screen
constexpr int kFewestPoolNumbers = 2;

// The line is kept so that a report about a row can point to where the row starts.
struct Token {
    std::string text;
    int line = 0;
};

// Line breaks do no more than separate words: a table row is the next nine tokens, wherever the
// lines end. Counting starts at 1 and includes lines that hold nothing but a comment.
std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    int line = 0;
    for (std::string content : MavoUtil::linesOf(text)) {
        ++line;
        if (const auto comment = content.find('#'); comment != std::string::npos) {
            content.erase(comment);
        }
        std::istringstream words(content);
        for (std::string word; words >> word;) tokens.push_back({word, line});
    }
    return tokens;
}

// The whole token must be the number: "12" leaves the stream at its end, while "12x" stops at the
// x and gives nullopt, as does a value too large for int.
std::optional<int> integerOf(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    if (!(in >> value) || !in.eof()) return std::nullopt;
    return value;
}

// Every text other than B and C counts as the two-row type, so an unknown letter is not reported;
// signOf falls back to plus in the same way.
int levelTypeOf(const std::string& text) {
    if (text == "B") return Bank::kPictureSum;
    if (text == "C") return Bank::kRepeatedAddition;
    return Bank::kTwoRows;
}

int signOf(const std::string& text) {
    if (text == "M") return Bank::kMinus;
    if (text == "R") return Bank::kRandomSign;
    return Bank::kPlus;
}

Bank::sData entry(int type, int rowType, bool isSlotIn, bool isSlotLineHide) {
    return {type, rowType, isSlotIn, isSlotLineHide};
}

Json::Value toJson(const Bank::sProblem& problem, int panelCount) {
    Json::Value value;
    value["file"] = problem.file;
    value["fileOther"] = problem.fileOther;
    for (const Bank::sData& data : problem.objectList) {
        Json::Value object;
        object["type"] = data.type;
        object["isSlotIn"] = data.isSlotIn;
        object["isSlotLineHide"] = data.isSlotLineHide;
        object["rowType"] = data.rowType;
        value["objectList"].append(object);
    }
    for (const int number : problem.dummyList) value["dummyList"].append(number);
    // A list without entries was never appended to, so its key would be missing; it is written as
    // null instead. Repeated addition, which has no distractors, takes this path for dummyList.
    if (!value.isMember("objectList")) value["objectList"] = Json::nullValue;
    if (!value.isMember("dummyList")) value["dummyList"] = Json::nullValue;
    value["panelCount"] = panelCount;
    return value;
}

}  // namespace

EquationMakerProblemBank::EquationMakerProblemBank()
    : fishFiles{"fish_1", "fish_2", "fish_3", "fish_4", "fish_5", "fish_6"},
      minusFiles{"cup_grapejuice", "cup_milk",   "cup_tea",    "icecream_1", "icecream_2",
                 "icecream_3",     "icecream_4", "icecream_5", "icecream_6"},
      objectFiles{"carrot",  "corn",        "eggplant",  "mushroom", "pepper",  "potato",
                  "pumpkin", "sweetpotato", "tomato",    "ball",     "cracker", "egg",
                  "peanut",  "pencil",      "apple",     "grape",    "lemon",   "mango",
                  "orange",  "pear",        "strawberry"} {}

// Gives the first reason that applies. Repeated addition returns before the range checks, because
// its addends come from fixed constants and not from the pool.
std::string EquationMakerProblemBank::faultOf(const Settings& row) {
    if (row.level < 1) return "the level must be 1 or more";
    if (row.levelType == kRepeatedAddition) {
        if (row.repNumber < kFewestRepeats || row.repNumber > kMostRepeats) {
            return fmt::format("an addend is repeated {} to {} times", kFewestRepeats,
                               kMostRepeats);
        }
        return {};
    }
    if (row.startNumber < 0) return "the smallest number is below 0";
    if (row.maxNumber > kLargestNumber) return "the largest number is above 99";
    // The pool leaves out maxNumber, so 3 to 5 yields 3 and 4, the fewest that drawFirst can work
    // with. The difference is taken in 64 bits because a very low maxNumber would overflow an int.
    if (std::int64_t(row.maxNumber) - row.startNumber < kFewestPoolNumbers) {
        return "it needs two numbers to draw";
    }
    if (row.upAnswerMax < 0 || row.upAnswerMax > kMostUpperAnswers) {
        return "the upper row takes 0 to 3 answers";
    }
    return {};
}

std::vector<Bank::Settings> EquationMakerProblemBank::readTable() {
    const std::vector<Token> tokens = tokensOf(readLevelFile(kEquationMakerTable));
    std::vector<Settings> rows;
    std::size_t start = 0;
    // Whole rows of nine tokens are consumed; start always stands on the first token of a row.
    // Field 0 is not read, only its line is used.
    for (; start + kFieldCount <= tokens.size(); start += kFieldCount) {
        const auto number = [&](int field) { return integerOf(tokens[start + field].text); };
        const auto level = number(1), first = number(4), last = number(5), repeats = number(6),
                   upper = number(7), panel = number(8);
        // An unreadable number may mean that a field is missing or extra, which would shift all
        // the rows after it. Reading therefore stops here, and the rows gathered so far are
        // returned.
        if (!level || !first || !last || !repeats || !upper || !panel) {
            reportSkippedRow(kEquationMakerTable, tokens[start].line,
                             "a number cannot be read, and neither can the rest of the table");
            return rows;
        }
        const Settings row{*level,
                           levelTypeOf(tokens[start + 2].text),
                           signOf(tokens[start + 3].text),
                           *first,
                           *last,
                           *repeats,
                           *upper,
                           *panel};
        // Here the nine fields are intact, so only this row is dropped and the next one still
        // starts in the right place.
        if (const std::string fault = faultOf(row); !fault.empty()) {
            reportSkippedRow(kEquationMakerTable, tokens[start].line, fault);
            continue;
        }
        rows.push_back(row);
    }
    // One to eight tokens are left over, too few for a row.
    if (start < tokens.size()) {
        reportSkippedRow(kEquationMakerTable, tokens[start].line, "a row lacks fields");
    }
    return rows;
}

std::vector<int> EquationMakerProblemBank::getLevelIDs() {
    std::vector<int> levels;
    for (const Settings& row : readTable()) levels.push_back(row.level);
    return levels;
}

// The count is drawn anew on each call, so a caller must keep the result. With a maximum of 0 the
// upper row has no answers; otherwise it has at least one.
int EquationMakerProblemBank::getUpAnswerCount(int, int) const {
    return settings_.upAnswerMax == 0 ? 0 : randomInt(1, settings_.upAnswerMax);
}

// maxNumber itself is left out: 1 to 10 gives 1 to 9. It still bounds the sums, so 10 can appear
// as a result.
std::vector<int> EquationMakerProblemBank::pool() const {
    std::vector<int> numbers;
    for (int number = settings_.startNumber; number < settings_.maxNumber; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

int EquationMakerProblemBank::drawSign() const {
    if (settings_.mathSign != kRandomSign) return settings_.mathSign;
    return kPlus + randomInt(0, 1);
}

// Never the first number of the problem before, when there is another.
int EquationMakerProblemBank::drawFirst(std::vector<int>& numbers, int& previousFirst) const {
    // The shuffled order stays in the caller's vector, and twoRowProblem uses it to pick the
    // second number. The pool holds no number twice, so numbers[1] differs from the previous first
    // whenever numbers[0] equals it.
    zavedorovu::Random::shuffle(numbers);
    const int first = numbers[0] == previousFirst ? numbers[1] : numbers[0];
    previousFirst = first;
    return first;
}

// Returns fewer than kDistractors when the pool has too few numbers outside the equation: a pool
// of 1 to 4 with 1, 2 and 3 used leaves just 4.
std::vector<int> EquationMakerProblemBank::distractors(std::vector<int> numbers,
                                                       const std::vector<int>& used) const {
    zavedorovu::Random::shuffle(numbers);
    std::vector<int> taken;
    for (const int number : numbers) {
        if (int(taken.size()) == kDistractors) break;
        if (std::find(used.begin(), used.end(), number) == used.end()) taken.push_back(number);
    }
    return taken;
}

// Builds the same equation twice, once as numbers and once as picture cards. In each column one of
// the two number cards is given and the other is open, so three slots are open in all.
Bank::sProblem EquationMakerProblemBank::twoRowProblem(int& previousFirst) const {
    std::vector<int> numbers = pool();
    const int u = drawFirst(numbers, previousFirst);
    const int sign = drawSign();
    int c = 0;
    for (const int n : numbers) {
        // The sum may reach maxNumber but not pass it. In a subtraction n == u would make the
        // number taken away equal to the result, as in 6 - 3 = 3. If no number fits, c stays 0.
        if (u + n > settings_.maxNumber || (sign == kMinus && n == u)) continue;
        c = n;
        break;
    }
    // A subtraction is the addition turned round, so it cannot go below 0: u = 3 and c = 4 give 3
    // + 4 = 7 or 7 - 4 = 3.
    const int first = sign == kPlus ? u : u + c;
    const int result = sign == kPlus ? u + c : u;

    const bool picturesFirst = settings_.level == 3 || settings_.level == 4;
    const int upperType = picturesFirst ? kPictureCardRow : kNumberRow;
    const int lowerType = picturesFirst ? kNumberRow : kPictureCardRow;
    std::vector<sData> upper{entry(first, upperType, false, true),
                             entry(sign, upperType, true, true), entry(c, upperType, false, true),
                             entry(kEquals, upperType, true, true),
                             entry(result, upperType, false, true)};
    std::vector<sData> lower = upper;
    for (sData& data : lower) data.rowType = lowerType;

    const auto open = [](sData& data) { data = {data.type, data.rowType, false, false}; };
    const auto given = [](sData& data) { data = {data.type, data.rowType, true, true}; };
    const int upperAnswers = getUpAnswerCount(0, 0);
    // These are the indexes of the numbers in an equation's five entries; 1 and 3 are the signs,
    // which stay given in both rows. With one upper answer and the order 4, 0, 2, the upper result
    // is open, and so are the lower cards at 0 and 2.
    std::vector<int> positions{0, 2, 4};
    if (upperAnswers > 0) zavedorovu::Random::shuffle(positions);
    for (int index = 0; index < int(positions.size()); ++index) {
        const int position = positions[index];
        if (index < upperAnswers) {
            open(upper[position]);
            given(lower[position]);
        } else {
            open(lower[position]);
            given(upper[position]);
        }
    }

    sProblem problem;
    problem.dummyList = distractors(pool(), {first, c, result});
    const std::vector<std::string> pictures = shuffled(objectFiles);
    problem.file = pictures[0];
    problem.fileOther = pictures[1];
    problem.objectList = upper;
    problem.objectList.insert(problem.objectList.end(), lower.begin(), lower.end());
    return problem;
}

// Shows both operands and the sign as pictures above an equation whose five cards, signs included,
// are all open. For a subtraction the sum is put first, as in twoRowProblem.
Bank::sProblem EquationMakerProblemBank::pictureSumProblem(int& previousFirst) const {
    const int sign = drawSign();
    std::vector<int> numbers = pool();
    const int first = drawFirst(numbers, previousFirst);
    // The second number runs from 1 to what is left below the limit: with maxNumber 10 and first 3
    // it is 1 to 7, so the sum is at most 10.
    std::vector<int> seconds(std::max(1, settings_.maxNumber - first));
    std::iota(seconds.begin(), seconds.end(), 1);
    const int second = shuffled(seconds)[0];
    const int sum = first + second;
    const int a = sign == kMinus ? sum : first;
    const int r = sign == kMinus ? first : sum;

    sProblem problem;
    for (const int type : {a, sign, second}) {
        problem.objectList.push_back(entry(type, kPictureRow, true, true));
    }
    for (const int type : {a, sign, second, kEquals, r}) {
        problem.objectList.push_back(entry(type, kNumberRow, false, false));
    }
    problem.dummyList = distractors(pool(), {a, second, r});
    const std::vector<std::string> pictures = shuffled(sign == kMinus ? minusFiles : objectFiles);
    problem.file = pictures[0];
    problem.fileOther = pictures[1];
    return problem;
}

// With 3 repeats and addend 4 this gives 4 + 4 + 4 = 12, where the three addends are open and the
// signs and the result are given. The largest product is 5 times 10, well inside the range of
// number codes.
Bank::sProblem EquationMakerProblemBank::repeatedAdditionProblem(int addend) const {
    sProblem problem;
    for (int time = 0; time < settings_.repNumber; ++time) {
        if (time > 0) problem.objectList.push_back(entry(kPlus, kFishRow, true, true));
        problem.objectList.push_back(entry(addend, kFishRow, false, false));
    }
    problem.objectList.push_back(entry(kEquals, kFishRow, true, true));
    problem.objectList.push_back(entry(settings_.repNumber * addend, kFishRow, true, false));
    problem.file = shuffled(fishFiles)[0];
    return problem;
}

std::vector<Bank::sProblem> EquationMakerProblemBank::makeProblems() {
    std::vector<sProblem> problems;
    // Carries the first number from one problem to the next within a set. Starting at 0 also keeps
    // the first problem from drawing 0.
    int previousFirst = 0;
    switch (settings_.levelType) {
        case kTwoRows:
            for (int index = 0; index < kTwoRowProblems; ++index) {
                problems.push_back(twoRowProblem(previousFirst));
            }
            break;
        case kPictureSum:
            for (int index = 0; index < kPictureSumProblems; ++index) {
                problems.push_back(pictureSumProblem(previousFirst));
            }
            break;
        case kRepeatedAddition:
            for (int addend = kFirstAddend; addend <= kLastAddend; ++addend) {
                problems.push_back(repeatedAdditionProblem(addend));
            }
            break;
        default:
            break;
    }
    return problems;
}

// When several rows share the level, the last one wins. When none does, the reset settings have
// level type 0, makeProblems returns nothing, and answers is an empty array with a count of 0.
Json::Value EquationMakerProblemBank::generateParameters(int level) {
    settings_ = {};
    for (const Settings& row : readTable()) {
        if (row.level == level) settings_ = row;
    }
    Json::Value answers(Json::arrayValue);
    for (const sProblem& problem : makeProblems()) {
        answers.append(toJson(problem, settings_.panelCount));
    }
    Json::Value parameters;
    parameters["level"] = level;
    parameters["levelType"] = settings_.levelType;
    parameters["answers"] = answers;
    parameters["problemCount"] = int(answers.size());
    return parameters;
}

/*
 * Turns the template references of a level row into concrete problems. Each reference picks a
 * template, which is copied, checked, drawn in the way its rule demands and checked again before
 * it joins the run. The draws work by rejection: an attempt is repeated until it meets the
 * template's demands and, for most rules, differs from the problems already in the run. One count
 * of rejections is shared by the whole run, while the flag for giving up belongs to the current
 * problem and must be cleared before each.
 */
#include "games/eggquiz/bank/ProblemGenerator.h"

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "games/eggquiz/bank/Patterns.h"
#include "games/eggquiz/bank/ProblemFaults.h"
#include "games/eggquiz/bank/ProblemTypes.h"

namespace EggQuiz {
namespace {

using MavoUtil::itos;

constexpr int kMostRejections = 10000;  // in one run
constexpr int kPair = 2;                // of numbers to compare

int numberOrZero(const std::string& text) {
    return text.empty() ? 0 : MavoUtil::stoi(text);
}

int drawInteger(const std::string& pattern) {
    return MavoUtil::stoi(checkRandom(pattern));
}

// From 3 with step 2 the row begins 3, 5, 7; a negative step makes it fall.
std::vector<int> rowOfNumbers(int start, int step) {
    std::vector<int> row;
    for (int i = 0; i < kNumbersInARow; ++i) row.push_back(start + i * step);
    return row;
}

// A single value bounds the result on both sides.
Range resultBounds(const std::string& text) {
    const int only = MavoUtil::stoi(text);
    return parseRange(text).value_or(Range{only, only});
}

// Replaces the first three tokens, for example with 3 + 7, and leaves the rest, such as "=?". The
// template check has refused formulas with fewer than three.
void makeOperandsSumToTen(Texts& tokens) {
    const int first = randomInt(1, 9);
    tokens[0] = itos(first);
    tokens[1] = '+';
    tokens[2] = itos(10 - first);
}

// A demand other than the two words is met by every result, and formulas that are not simple are
// not tested. With "regroupingtrue", 17+5=22 passes and 12+3=15 is drawn again.
bool meetsRegroupingDemand(const std::string& demand, const Texts& tokens, int result) {
    if (tokens.size() != kTokensOfSimpleFormula) return true;
    const bool regroups = checkRegrouping(MavoUtil::stoi(tokens[0]), tokens[1].front(), result);
    return demand != (regroups ? "regroupingfalse" : "regroupingtrue");
}

void shuffleOptions(Problem& problem) {
    problem.choices = getJoinString(shuffled(MavoUtil::split(problem.choices, kOptionSeparator)),
                                    {kOptionSeparator});
}

}  // namespace

ProblemGenerator::ProblemGenerator(const LevelFile& file, OnReviewFail onReviewFail)
    : file_(file), onReviewFail_(std::move(onReviewFail)) {}

void ProblemGenerator::addSet(const EggQuizLevelStruct& row) {
    // A reference may itself be a range: "10~15" picks one of these template numbers at random.
    for (const std::string& reference : MavoUtil::split(row.templateList, kListSeparator)) {
        addProblem(reference, row.line);
    }
}

void ProblemGenerator::addProblem(const std::string& reference, int levelLine) {
    const LevelFile::TemplateRow* row = drawTemplate(reference);
    if (!row) {
        reportSkippedRow(file_.path, levelLine, fmt::format("no template for \"{}\"", reference));
        return;
    }
    // A copy, because drawing overwrites the patterns with values and the file's row is needed
    // again for later references.
    Problem problem = row->pattern;
    Fault fault = faultOfTemplate(problem);
    if (!fault) {
        // Left set by an earlier problem, the flag would stop drawUntil before its first attempt.
        gaveUp_ = false;
        draw(problem, reference);
        // One whose draws were given up keeps what it had drawn, which may not be playable.
        fault = faultOfProblem(problem);
    }
    if (fault) {
        // Looked up by the problem's own id, since a word problem may have been replaced by
        // another row than the one first picked.
        reportSkippedRow(file_.path, file_.findTemplate(problem.templateId)->line, *fault);
        return;
    }
    problems_.push_back(std::move(problem));
}

const LevelFile::TemplateRow* ProblemGenerator::drawTemplate(const std::string& reference) const {
    return file_.findTemplate(drawInteger(reference));
}

void ProblemGenerator::draw(Problem& problem, const std::string& reference) {
    // The rule exists because faultOfTemplate has refused unknown types before this.
    switch (ruleOf(problem.type).value()) {
        case Rule::Number:
            return drawAnswer(problem);
        case Rule::NumberAmongFour:
            return drawNumberAmongFour(problem);
        case Rule::BiggerOrSmaller:
            problem.param2 = checkRandom(problem.param2.empty() ? "number,image" : problem.param2);
            return drawExtreme(problem, kPair, "bigger", "smaller");
        case Rule::Sequence:
            return drawSequence(problem);
        case Rule::Formula:
            return drawFormula(problem);
        case Rule::BiggestOrSmallest:
            return drawExtreme(problem, kNumbersInARow, "biggest", "smallest");
        case Rule::NumbersInOrder:
            return drawNumbersInOrder(problem);
        case Rule::Comparison:
            return drawComparison(problem);
        case Rule::Shape:
            return drawShape(problem);
        case Rule::WordProblem:
            return drawWordProblem(problem, reference);
        case Rule::ShuffledOptions:
            return shuffleOptions(problem);
    }
}

void ProblemGenerator::drawAnswer(Problem& problem) {
    // Each attempt overwrites the answer, so the pattern must be kept aside for the next one.
    // After giving up, the last draw stays as the answer although it repeats an earlier problem.
    const std::string pattern = problem.answer;
    drawUntil(problem, [&] {
        problem.answer = checkRandom(pattern);
        return !hasSameAnswer(problem.type, problem.param1, problem.answer);
    });
}

void ProblemGenerator::drawNumberAmongFour(Problem& problem) {
    // Taken before drawAnswer replaces the pattern with a number; without choices the other cards
    // come from the answer's own pattern.
    const std::string others = problem.choices.empty() ? problem.answer : problem.choices;
    drawAnswer(problem);
    // The answer goes in first, so the cards added after it cannot repeat it.
    std::vector<int> numbers{MavoUtil::stoi(problem.answer)};
    gaveUp_ = false;  // an answer that had to be repeated still needs its cards
    if (!fillWithDistinct(problem, numbers, others, kNumbersInARow)) return;
    // Rewritten in the form that the cards get, because answer and card are compared as text.
    problem.answer = itos(numbers.front());
    problem.choices = getJoinString(shuffled(numbers));
}

void ProblemGenerator::drawExtreme(Problem& problem, int count, const char* highWord,
                                   const char* lowWord) {
    problem.param1 = checkRandom(problem.param1);
    std::vector<int> numbers;
    // The answer still holds the pattern here and is overwritten only when all the numbers are
    // there.
    if (!fillWithDistinct(problem, numbers, problem.answer, count)) return;

    // Any other word asks for the first card of a pair, but for the first number drawn of four.
    const bool isPair = count == kPair;
    if (isPair) numbers = shuffled(numbers);
    int wanted = numbers.front();
    if (problem.param1 == highWord) wanted = std::ranges::max(numbers);
    if (problem.param1 == lowWord) wanted = std::ranges::min(numbers);
    // For a pair 9,4 and the word "bigger" the answer is "9". The pair keeps the order in which
    // its first card was taken as the default answer.
    problem.answer = itos(wanted);
    problem.choices = getJoinString(isPair ? numbers : shuffled(numbers));
}

void ProblemGenerator::drawSequence(Problem& problem) {
    const int divisor = numberOrZero(problem.choices);
    // The gap is fixed before the draws, so a divisor is tested on the same position in each
    // attempt. A given position has passed the template check and is a valid index.
    const int gap = problem.param2.empty() ? randomInt(0, kNumbersInARow - 1) : gapIndexOf(problem);
    if (problem.param3.empty()) problem.param3 = checkRandom("ascending,descending");
    const int step = MavoUtil::stoi(problem.param1) * (problem.param3 == "ascending" ? 1 : -1);
    const Range range = parseRange(problem.answer).value();

    drawUntil(problem, [&] {
        const std::vector<int> terms = rowOfNumbers(drawInteger(problem.answer), step);
        // The start is drawn from the range and the row runs one way, so the last term tells
        // whether all fit. With 1~10 and a step of -5, a start at 3 has already left the range at
        // its second term.
        if (!range.contains(terms.back())) return false;
        if (divisor != 0 && terms[gap] % divisor != 0) return false;
        if (hasSameAnswer(problem.type, problem.param1, getJoinString(terms))) return false;
        // Fields change only in an attempt that succeeds, as a rejected one must leave the pattern
        // for the next draw.
        problem.answer = getJoinString(terms);
        // Counted from 1, as gapIndexOf expects.
        problem.param2 = itos(gap + 1);
        return true;
    });
}

void ProblemGenerator::drawFormula(Problem& problem) {
    const Range bounds = resultBounds(problem.answer);
    drawUntil(problem, [&] {
        // The pattern is parsed anew in each attempt, which is what draws new operands.
        Texts tokens = parseFomula(problem.param1);
        if (problem.choices == "fixed10") makeOperandsSumToTen(tokens);
        const int result = executeFomula(tokens);
        if (!bounds.contains(result)) return false;
        if (!meetsRegroupingDemand(problem.param2, tokens, result)) return false;
        if (hasSameAnswer(problem.type, getFomulaString(tokens), itos(result))) return false;
        // The tokens that gave the result are stored, not the pattern, so formula and answer
        // belong together.
        problem.param1 = getFomulaString(tokens);
        problem.answer = itos(result);
        return true;
    });
}

void ProblemGenerator::drawNumbersInOrder(Problem& problem) {
    // param1 first names the order and at the end holds the shuffled numbers, so the order must be
    // read before it is overwritten.
    problem.param1 = checkRandom(problem.param1);
    const int step = numberOrZero(problem.choices);
    const Range range = parseRange(problem.answer).value();

    std::vector<int> numbers;
    const auto drawEvenlySpaced = [&] {
        numbers = rowOfNumbers(drawInteger(problem.answer), step);
        // The step is not negative here, so the last number is the largest and the only one that
        // could pass the upper end.
        return range.contains(numbers.back());
    };
    const bool drawn = step == 0
                           ? fillWithDistinct(problem, numbers, problem.answer, kNumbersInARow)
                           : drawUntil(problem, drawEvenlySpaced);
    if (!drawn) return;

    std::ranges::sort(numbers);
    // A word other than "ascending" asks for falling order: 2, 5, 8 gives the answer "8,5,2",
    // while param1 gets the same numbers shuffled.
    if (problem.param1 != "ascending") std::ranges::reverse(numbers);
    problem.answer = getJoinString(numbers);
    problem.param1 = getJoinString(shuffled(numbers));
}

void ProblemGenerator::drawComparison(Problem& problem) {
    drawUntil(problem, [&] {
        const std::string left = checkRandom(problem.param1);
        const std::string right = checkRandom(problem.param2);
        // The pair serves as the answer, so "3,5" and "5,3" count as different problems.
        const std::string pair = left + kListSeparator + right;
        if (hasSameAnswer(problem.type, left, pair)) return false;
        problem.param1 = left;
        problem.param2 = right;
        problem.answer = pair;
        return true;
    });
}

void ProblemGenerator::drawShape(Problem& problem) {
    drawAnswer(problem);
    // Without a new answer the choices stay as the table has them.
    if (gaveUp_) return;
    Texts shapes{problem.answer};
    for (const std::string& other : shuffled(MavoUtil::split(problem.choices, kListSeparator))) {
        // The answer is already in the list, so its copy among the choices is passed over. A short
        // list of choices gives fewer cards.
        if (other != problem.answer && shapes.size() < kNumbersInARow) shapes.push_back(other);
    }
    problem.choices = getJoinString(shuffled(shapes), {kListSeparator});
}

// Each attempt picks a template again from the reference and replaces the whole problem, so a
// range of templates can yield one that the run lacks. A template of another type is rejected, as
// it would need another way of drawing.
void ProblemGenerator::drawWordProblem(Problem& problem, const std::string& reference) {
    drawUntil(problem, [&] {
        const LevelFile::TemplateRow* row = drawTemplate(reference);
        if (!row || row->pattern.type != problem.type) return false;
        problem = row->pattern;
        return !hasSameAnswer(problem.type, problem.param1, problem.answer);
    });
}

bool ProblemGenerator::drawUntil(const Problem& problem, const std::function<bool()>& attempt) {
    while (!gaveUp_ && !attempt()) gaveUp_ = checkReviewFail(problem);
    return !gaveUp_;
}

// On giving up, `numbers` keeps what it had so far; the callers then return without using it.
bool ProblemGenerator::fillWithDistinct(const Problem& problem, std::vector<int>& numbers,
                                        const std::string& pattern, int count) {
    const auto addNewNumber = [&] {
        const int number = drawInteger(pattern);
        if (std::ranges::count(numbers, number) > 0) return false;
        numbers.push_back(number);
        return true;
    };
    while (std::ssize(numbers) < count) {
        if (!drawUntil(problem, addNewNumber)) return false;
    }
    return true;
}

bool ProblemGenerator::hasSameAnswer(const std::string& type, const std::string& param1,
                                     const std::string& answer) const {
    return std::ranges::any_of(problems_, [&](const Problem& earlier) {
        return earlier.type == type && earlier.param1 == param1 && earlier.answer == answer;
    });
}

// Rejections add up over the problems of a run, and a successful draw does not reset them: after
// 4000 earlier ones, the next problem is given up at its 6000th. Giving up starts the count again
// from 0.
bool ProblemGenerator::checkReviewFail(const Problem& problem) {
    if (++reviewCount_ < kMostRejections) return false;
    reviewCount_ = 0;
    onReviewFail_(problem);
    return true;
}

}  // namespace EggQuiz

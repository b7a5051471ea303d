/*
 * Checks a problem at two points: as a template before anything is drawn, and again once its
 * values are there. The first check goes by the type's rule and also establishes what the drawing
 * and the second check count on, such as a known type and a formula with enough tokens. The second
 * looks at some types by name first, then at the rule. An empty Fault means that nothing was
 * found, and the first fault found ends a check.
 */
#include "games/eggquiz/bank/ProblemFaults.h"

#include "base/Ascii.h"
#include "base/MavoUtil.h"
#include "games/eggquiz/bank/Patterns.h"
#include "games/eggquiz/bank/ProblemTypes.h"

namespace EggQuiz {
namespace {

constexpr int kLargestNumber = 99999;  // what the pad holds
constexpr int kLargestSpokenNumber = 999;
constexpr int kLargestInAGap = 999;  // three slots fit its box
constexpr int kLargestDigit = 9;
constexpr int kMostObjects = 999;
constexpr int kMostPicturedObjects = 99;  // on one answer card
constexpr std::size_t kMostLiteracyOptions = 3;

// Converting back and comparing refuses leading zeros, as in "007", and digits that do not survive
// the conversion. Answers are compared as text, so one number must have one spelling.
bool isNumberUpTo(const std::string& text, int largest) {
    if (text.empty() || !zavedorovu::isDigit(text)) return false;
    const int value = MavoUtil::stoi(text);
    return value <= largest && MavoUtil::itos(value) == text;
}

bool holds(const Texts& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

// A single number such as "5" is refused as well, since it does not parse as a range, and so is a
// reversed one such as "9~3".
Fault faultOfRange(const std::string& text, int largest = kLargestNumber) {
    const auto range = parseRange(text);
    if (range && 0 <= range->low && range->low <= range->high && range->high <= largest) return {};
    return fmt::format("the answer must be a range within 0~{}", largest);
}

// A step has digits alone, so it cannot be negative; a falling sequence gets its sign when it is
// drawn.
Fault faultOfSteppedRange(const std::string& step, const std::string& range) {
    if (!isNumberUpTo(step, kLargestNumber)) return fmt::format("\"{}\" is no step", step);
    return faultOfRange(range);
}

// An empty param2 is later drawn from "number" and "image", so it must already keep to the smaller
// limit for pictures.
Fault faultOfPair(const Problem& pattern) {
    const bool mayBePictured =
        pattern.param2.empty() || MavoUtil::contains(pattern.param2, "image");
    return faultOfRange(pattern.answer, mayBePictured ? kMostPicturedObjects : kLargestNumber);
}

// An empty param2 is no fault, because the gap is then drawn at random.
Fault faultOfSequence(const Problem& pattern) {
    const int gap = gapIndexOf(pattern);
    if (!pattern.param2.empty() && (gap < 0 || gap >= kNumbersInARow)) {
        return fmt::format("the gap's position must be 1 to {}", kNumbersInARow);
    }
    return faultOfSteppedRange(pattern.param1, pattern.answer);
}

// Dots, and digits written in columns for dragging, show one sum or difference.
Fault faultOfFormula(const Problem& pattern) {
    // The operands drawn here are thrown away. Each operand pattern makes one token whatever is
    // drawn, so the count and the signs hold for later draws too: "1~9+3=?" always gives five
    // tokens.
    const Texts tokens = parseFomula(pattern.param1);
    if (tokens.size() < 3) return "the formula needs two operands";
    const bool isSimple = tokens.size() == kTokensOfSimpleFormula;
    const bool addsOrTakesAway = isSimple && (tokens[1] == "+" || tokens[1] == "-");
    if (pattern.type == "operations_with_objects") {
        return addsOrTakesAway ? Fault() : Fault("dots show only a formula like 12+3=? or 12-3=?");
    }
    if (pattern.param3 != "vertical" && pattern.param3 != "horizontal") {
        return "the layout must be \"vertical\" or \"horizontal\"";
    }
    // A horizontal formula may have more operands; a vertical one must be simple.
    if (pattern.param3 != "vertical") return {};
    if (!isSimple) return "a vertical formula must read like 12+3=?";
    if (pattern.type == "operations_drag" && !addsOrTakesAway) {
        return "a vertical formula to drag must add or take away";
    }
    return {};
}

Fault faultOfNumber(const std::string& text, int largest) {
    if (isNumberUpTo(text, largest)) return {};
    return fmt::format("\"{}\" is not a number from 0 to {}", text, largest);
}

// Draws that were given up may leave fewer cards, or none.
Fault faultOfFourCards(const Problem& problem) {
    // The cards are sorted after the answer has been counted, because adjacent_find sees equal
    // cards only when they are neighbours.
    Texts cards = splitTrimmed(problem.choices, kListSeparator);
    const bool showsAnswerOnce = std::ranges::count(cards, problem.answer) == 1;
    std::ranges::sort(cards);
    const bool areDistinct = std::ranges::adjacent_find(cards) == cards.end();
    if (cards.size() == kNumbersInARow && showsAnswerOnce && areDistinct) return {};
    return fmt::format("the answer must be on one of {} different cards", kNumbersInARow);
}

// A formula whose draws were given up still holds its patterns.
Fault faultOfDrawnFormula(const Problem& problem) {
    if (Fault fault = faultOfNumber(problem.answer, kLargestNumber)) return fault;
    // This must come before the formula is parsed again: parsing would draw new operands from
    // patterns that are left. Without patterns it gives the same tokens each time, so the result
    // can be compared with the answer.
    if (problem.param1.find_first_of("~,") != std::string::npos) {
        return fmt::format("no formula was drawn from \"{}\"", problem.param1);
    }
    if (executeFomula(parseFomula(problem.param1)) != MavoUtil::stoi(problem.answer)) {
        return fmt::format("{} is not {}", problem.param1, problem.answer);
    }
    return {};
}

Fault faultOfObjects(const Problem& problem) {
    const Texts tokens = parseFomula(problem.param1);
    // Token 2 exists because faultOfTemplate lets this type through only with a simple formula.
    // Operands keep the blanks around them, hence the trim.
    for (const std::string& operand : {tokens.at(0), tokens.at(2)}) {
        if (Fault fault = faultOfNumber(MavoUtil::trim(operand), kMostObjects)) return fault;
    }
    return faultOfDrawnFormula(problem);
}

Fault faultOfOptions(const Problem& problem) {
    // The options are trimmed but the needed texts are not, so an answer with outer blanks is
    // reported as missing from the choices.
    const Texts options = splitTrimmed(problem.choices, kOptionSeparator);
    if (options.size() > kMostLiteracyOptions) {
        return fmt::format("there is room for {} choices", kMostLiteracyOptions);
    }
    const bool ordering = problem.type == "ordering_sentence";
    // An ordering answer lists several sentences, and each must be among the options. For other
    // types the list holds the one answer, even an empty one, so the test for an empty list
    // concerns ordering alone.
    const Texts needed =
        ordering ? MavoUtil::split(problem.answer, kOptionSeparator) : Texts{problem.answer};
    if (needed.empty()) return "there is no answer";
    for (const std::string& text : needed) {
        if (!holds(options, text)) return fmt::format("\"{}\" is not among the choices", text);
        if (std::ranges::count(needed, text) > 1) return "a sentence is needed twice";
    }
    return {};
}

}  // namespace

Fault faultOfTemplate(const EggQuizTemplateStruct& pattern) {
    const auto rule = ruleOf(pattern.type);
    // An unknown type has to stop here, since drawing and faultOfProblem take the rule's value
    // without asking whether there is one.
    if (!rule) return fmt::format("unknown type \"{}\"", pattern.type);

    switch (*rule) {
        case Rule::BiggerOrSmaller:
            return faultOfPair(pattern);
        case Rule::BiggestOrSmallest:
            return faultOfRange(pattern.answer);
        case Rule::NumbersInOrder:
            // Without choices the step is 0, which asks for distinct numbers with no fixed
            // spacing.
            return faultOfSteppedRange(pattern.choices.empty() ? "0" : pattern.choices,
                                       pattern.answer);
        case Rule::Sequence:
            return faultOfSequence(pattern);
        case Rule::Formula:
            return faultOfFormula(pattern);
        case Rule::Shape:
            return pattern.answer.empty() ? Fault("there is no answer") : Fault();
        default:
            return {};
    }
}

// Sequences are judged by the term in the gap, not by the whole row: for "3,5,7" with the gap at 2
// the text checked is "5".
Fault faultOfProblem(const Problem& problem) {
    const std::string& type = problem.type;
    const std::string answer = correctAnswerOf(problem);

    if (type == "single_digit_numbers") return faultOfNumber(answer, kLargestDigit);
    if (type == "2digit_numbers" || type == "3digit_numbers") {
        // A number that passes goes on to the check of its rule below, so these types can fail on
        // their cards too.
        if (Fault fault = faultOfNumber(answer, kMostObjects)) return fault;
    }
    if (type == "recognize_number" || type == "number_identification") {
        if (Fault fault = faultOfNumber(answer, kLargestSpokenNumber)) return fault;
    }
    if (type == "missing_number_drag") return faultOfNumber(answer, kLargestInAGap);
    if (type == "operations_with_objects") return faultOfObjects(problem);

    switch (ruleOf(type).value()) {
        case Rule::NumberAmongFour:
            return faultOfFourCards(problem);
        case Rule::Formula:
            return faultOfDrawnFormula(problem);
        case Rule::WordProblem:
            return faultOfNumber(answer, kLargestNumber);
        case Rule::Shape:
            return answer == MavoUtil::trim(answer) ? Fault() : Fault("blanks around the answer");
        case Rule::Comparison:
            // The answer of a comparison is a symbol, so the two numbers to compare are checked
            // instead.
            if (Fault fault = faultOfNumber(problem.param1, kLargestNumber)) return fault;
            return faultOfNumber(problem.param2, kLargestNumber);
        case Rule::ShuffledOptions:
            return faultOfOptions(problem);
        default:
            return {};
    }
}

}  // namespace EggQuiz

/*
 * Turns the name of a problem type into the rule by which its values are drawn, through one fixed
 * table that is built on the first call and only read after that.
 */
#include "games/eggquiz/bank/ProblemTypes.h"

#include <map>

namespace EggQuiz {

// Matches the whole name, case included, so an unlisted or empty name gives null and the caller
// has to test the result. Similar names can differ in rule: "3digit_numbers" gives Number, but
// "2digit_numbers" gives NumberAmongFour. The keys are views, which works because they point at
// string literals that live as long as the program; a key made from a temporary string would
// dangle.
std::optional<Rule> ruleOf(std::string_view type) {
    static const std::map<std::string_view, Rule> kRules = {
        {"single_digit_numbers", Rule::Number},
        {"3digit_numbers", Rule::Number},
        {"number_identification", Rule::Number},
        {"recognize_number", Rule::NumberAmongFour},
        {"2digit_numbers", Rule::NumberAmongFour},
        {"bigger_and_smaller", Rule::BiggerOrSmaller},
        {"missing_number", Rule::Sequence},
        {"missing_number_drag", Rule::Sequence},
        {"operations_with_objects", Rule::Formula},
        {"operations_without_objects", Rule::Formula},
        {"operations_drag", Rule::Formula},
        {"biggest_and_smallest", Rule::BiggestOrSmallest},
        {"compare_number_magnitudes", Rule::NumbersInOrder},
        {"use_magnitude_symbols", Rule::Comparison},
        {"shapes", Rule::Shape},
        {"word_problem", Rule::WordProblem},
        {"soundonly_word", Rule::ShuffledOptions},
        {"soundonly_image", Rule::ShuffledOptions},
        {"word_word", Rule::ShuffledOptions},
        {"image_word", Rule::ShuffledOptions},
        {"sentence_word", Rule::ShuffledOptions},
        {"sentence_sentence", Rule::ShuffledOptions},
        {"image_sentence", Rule::ShuffledOptions},
        {"soundonly_sentence", Rule::ShuffledOptions},
        {"paragraph_sentence", Rule::ShuffledOptions},
        {"imageseq_sentence", Rule::ShuffledOptions},
        {"imageseq_image", Rule::ShuffledOptions},
        {"ordering_sentence", Rule::ShuffledOptions},
        {"listeningcomp_sentence", Rule::ShuffledOptions},
    };
    const auto found = kRules.find(type);
    return found == kRules.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace EggQuiz

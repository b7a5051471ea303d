// One row of an egg-quiz table: a pattern while it is a template, a concrete problem once its
// values are drawn. docs/formats/egg-quiz.md says what each type makes of the fields.
#pragma once

#include <string>
#include <vector>

namespace EggQuiz {

constexpr char kListSeparator = ',';    // between numbers, math options and spoken items
constexpr char kOptionSeparator = '^';  // between literacy options, which may hold commas

struct EggQuizTemplateStruct {
    int templateId = 0;
    std::string type;
    std::string param1;
    std::string param2;
    std::string param3;
    std::string param4;
    std::string param5;
    std::string answer;
    std::string choices;

    bool operator==(const EggQuizTemplateStruct&) const = default;
};

using Problem = EggQuizTemplateStruct;
using Texts = std::vector<std::string>;

// The pieces of `text`, each without its outer blanks.
Texts splitTrimmed(const std::string& text, char separator);

// The text that the child's answer must equal: `answer`, except where that holds a whole number
// sequence or a pair of numbers to compare.
std::string correctAnswerOf(const Problem& problem);

// Where the gap of a number sequence is, from 0.
int gapIndexOf(const Problem& problem);

}  // namespace EggQuiz

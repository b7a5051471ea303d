/*
 * Reads the right answer and the gap's position out of a problem's fields, for code that checks or
 * shows drawn problems.
 */
#include "games/eggquiz/bank/Problem.h"

#include "base/MavoUtil.h"

namespace EggQuiz {
namespace {

// With the answer "3,5,7" and param2 "2" this is "5". A position outside the sequence gives the
// whole answer back.
std::string missingTerm(const Problem& problem) {
    const Texts terms = splitTrimmed(problem.answer, kListSeparator);
    const int gap = gapIndexOf(problem);
    return gap >= 0 && gap < std::ssize(terms) ? terms[gap] : problem.answer;
}

std::string magnitudeSymbol(int left, int right) {
    if (left == right) return "=";
    return left > right ? ">" : "<";
}

}  // namespace

Texts splitTrimmed(const std::string& text, char separator) {
    Texts pieces = MavoUtil::split(text, separator);
    for (std::string& piece : pieces) piece = MavoUtil::trim(piece);
    return pieces;
}

std::string correctAnswerOf(const Problem& problem) {
    if (problem.type == "missing_number" || problem.type == "missing_number_drag") {
        return missingTerm(problem);
    }
    if (problem.type == "use_magnitude_symbols") {
        return magnitudeSymbol(MavoUtil::stoi(problem.param1), MavoUtil::stoi(problem.param2));
    }
    return problem.answer;
}

// param2 counts from 1, so "3" gives 2. Zero and negative numbers all give -1, which callers take
// as no gap.
int gapIndexOf(const Problem& problem) {
    return std::max(MavoUtil::stoi(problem.param2), 0) - 1;
}

}  // namespace EggQuiz

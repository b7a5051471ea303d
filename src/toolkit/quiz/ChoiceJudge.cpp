/*
 * Judges taps by comparing texts on one line, so that an answer shown with line breaks matches the
 * right one written with "#" signs. Judging and marking are separate steps: `isCorrect` changes
 * nothing, and `solve` marks whatever shown answer it is given, so call it only after `isCorrect`
 * has agreed. The problem is solved when as many answers are marked as there are right ones.
 */
#include "toolkit/quiz/ChoiceJudge.h"

#include <fmt/format.h>

#include <algorithm>

namespace quiz {
namespace {

constexpr char kBreakSign = '#';
constexpr std::size_t kLineLength = 35;

std::string onOneLine(std::string answer) {
    std::ranges::replace(answer, '\n', ' ');
    std::ranges::replace(answer, kBreakSign, ' ');
    return answer;
}

}  // namespace

// After the first break, a blank becomes one only when another full line follows it.
std::string lineWrappnig(std::string text) {
    std::size_t mark = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != ' ' || index - mark < kLineLength) continue;
        // With blanks at 40, 80 and 120, the one at 40 breaks at once, 80 is only remembered until
        // 120 is reached, and 120 stays a blank, so no short last line is cut off.
        text[mark == 0 ? index : mark] = kBreakSign;
        mark = index;
    }
    std::ranges::replace(text, kBreakSign, '\n');
    return text;
}

ChoiceJudge::ChoiceJudge(const std::vector<std::string>& answers,
                         std::vector<std::string> correctAnswers)
    : correctAnswers_(std::move(correctAnswers)) {
    for (const std::string& answer : answers) answerStates_.push_back({answer});
}

std::string ChoiceJudge::fault() const {
    if (answerStates_.size() > kMaxAnswers) return fmt::format("more than {} answers", kMaxAnswers);
    if (correctAnswers_.empty()) return "no right answer";
    ChoiceJudge trial = *this;
    // The copy would otherwise report its trial answers to the listener.
    trial.onAnswer = nullptr;
    for (const AnswerState& state : answerStates_) {
        if (trial.isCorrect(state.answer)) trial.solve(state.answer);
    }
    // A right answer named twice still marks one shown answer, so the count falls short.
    return trial.isSolved() ? "" : "a right answer is named twice, or is not among the answers";
}

bool ChoiceJudge::isCorrect(const std::string& answer) const {
    const std::string given = onOneLine(answer);
    const auto match = std::ranges::find(correctAnswers_, given, onOneLine);
    const bool isRight = match != correctAnswers_.end();
    if (onAnswer) onAnswer(given, isRight ? *match : "None");
    return isRight;
}

bool ChoiceJudge::solve(const std::string& answer) {
    // Unlike `isCorrect`, this compares the text exactly as shown, line breaks included.
    const auto state = std::ranges::find(answerStates_, answer, &AnswerState::answer);
    if (state == answerStates_.end()) return false;
    state->isFound = true;
    return true;
}

int ChoiceJudge::getSolvedCount() const {
    return int(std::ranges::count_if(answerStates_, &AnswerState::isFound));
}

}  // namespace quiz

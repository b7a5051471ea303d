// The rules of a multiple-choice problem: which answers are right, and which have been found.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quiz {

// Breaks an answer at its "#" signs and, when it is long, at a blank every 35 bytes or so.
std::string lineWrappnig(std::string text);

class ChoiceJudge {
public:
    static constexpr int kMaxAnswers = 7;

    ChoiceJudge() = default;
    // The answers as they are shown, with their line breaks; the right ones as they are written.
    ChoiceJudge(const std::vector<std::string>& answers, std::vector<std::string> correctAnswers);

    // Empty when the problem can be shown and solved.
    std::string fault() const;

    // Also tells `onAnswer`.
    bool isCorrect(const std::string& answer) const;
    // Marks the answer as found. False when there is none such.
    bool solve(const std::string& answer);
    int getSolvedCount() const;
    bool isSolved() const { return getSolvedCount() == int(correctAnswers_.size()); }

    // With the answer on one line, and the right answer that it matched or "None".
    std::function<void(const std::string& given, const std::string& correct)> onAnswer;

private:
    struct AnswerState {
        std::string answer;
        bool isFound = false;
    };

    std::vector<AnswerState> answerStates_;
    std::vector<std::string> correctAnswers_;
};

}  // namespace quiz

// One fact of quick facts as a line: first number, sign, second number, "=" and the answer's slot,
// which shows "?" until the fact is solved.
#pragma once

#include <string>

#include "engine/Label.h"

class QuizLabel : public Node {
public:
    void init();
    void setQuizData(const std::string& first, const std::string& sign, const std::string& second,
                     const std::string& answer);
    // The answer takes the place of "?".
    void actionAnswer(const std::string& answer);
    // Sets the parts side by side by their widths, the line centred.
    void layOut();

    std::string firstNumber() const { return firstNumberLabel->text(); }
    std::string operatorSign() const { return operatorLabel->text(); }
    std::string secondNumber() const { return secondNumberLabel->text(); }
    std::string answer() const { return answerLabel->text(); }

private:
    Label* firstNumberLabel = nullptr;
    Label* operatorLabel = nullptr;
    Label* secondNumberLabel = nullptr;
    Label* equalLabel = nullptr;
    Label* answerLabel = nullptr;
};

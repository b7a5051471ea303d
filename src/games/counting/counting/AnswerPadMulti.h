// An answer pad on which a number is typed digit by digit. The last digit hands it in.
#pragma once

#include "games/counting/counting/AnswerPadBase.h"

namespace AnswerPadMultiSpace = AnswerPadSpace;

class AnswerPadMulti : public AnswerPadBase {
public:
    void init();

    // One digit needs no backspace, and no zero key unless 0 is the answer.
    void setAnswerDigitCount(int count, bool needsZero = false);
    void clearAnswer() override;

    const std::string& answerString() const { return answerString_; }

protected:
    virtual void handleAnswerStringChanged();
    virtual void refreshAnswerLabels();

private:
    ui::Button* addDigitKey(int digit, std::string_view picture, Vec2 centre);
    void type(int digit);
    void erase();
    bool isFull() const { return int(answerString_.size()) >= answerDigitCount_; }

    int answerDigitCount_ = 0;
    std::string answerString_;
    Node* zeroKey_ = nullptr;
    Node* backspaceKey_ = nullptr;
    Node* answerRow_ = nullptr;
};

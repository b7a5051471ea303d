// An answer pad with a key for each number from 1 to 10. A second tap, on the button that then
// takes the keys' place, hands the number in.
#pragma once

#include "games/counting/counting/AnswerPadBase.h"

namespace AnswerPadSingleSpace = AnswerPadSpace;

class AnswerPadSingle : public AnswerPadBase {
public:
    void init();
    void clearAnswer() override { showChoice({}); }

private:
    void addNumberKey(int number);
    void showChoice(const std::string& number);

    Label* answerLabel_ = nullptr;
    ui::Button* confirmButton_ = nullptr;
};

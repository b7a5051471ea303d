/*
 * Builds a grid of number keys and swaps it for one confirm button once a number is tapped. A key
 * passes its number to showChoice, and the confirm button submits whatever text the label holds
 * when it is tapped. The label is thus the store of the choice, and an empty text means that
 * nothing is chosen.
 */
#include "games/counting/counting/AnswerPadSingle.h"

namespace {

constexpr char kKey[] = "Counting/counting_button_numberpad";
constexpr char kConfirm[] = "Counting/counting_button_confirm-large_normal.png";
constexpr char kConfirmPressed[] = "Counting/counting_button_confirm-large_touch.png";

constexpr float kQuestionInset = 129;
constexpr float kAnswerSize = 500;
constexpr float kAnswerHeight = 950;

constexpr int kLargestNumber = 10;
constexpr int kColumns = 5;
constexpr Size kGridSize{960, 378};
constexpr Vec2 kUpperLeftKey{92, 286};
constexpr float kKeyPitch = 194;

}  // namespace

void AnswerPadSingle::init() {
    addPanel(kQuestionInset, kGridSize);
    for (int number = 1; number <= kLargestNumber; ++number) addNumberKey(number);

    const TextStyle style{
        .font = AnswerPadSingleSpace::formalFont, .size = kAnswerSize, .color = kChalk};
    answerLabel_ = add(Label::create({}, style), {.at = {width() / 2, kAnswerHeight}});
    confirmButton_ = add(ui::Button::create(kConfirm, kConfirmPressed),
                         {.at = keyGrid_->position(), .anchor = keyGrid_->anchor()});
    confirmButton_->setOnClick([this] { submit(answerLabel_->text()); });
    addControl(*confirmButton_);
    // Comes last, since showChoice uses the label and the button, which are null until the lines
    // above.
    clearAnswer();
}

void AnswerPadSingle::addNumberKey(int number) {
    // Rows fill downwards, so the row is negative: 7 gives the cell {1, -1} and the place {286,
    // 92}.
    const Vec2 cell{(number - 1) % kColumns, -((number - 1) / kColumns)};
    const std::string title = std::to_string(number);
    addKey(title, kKey, kUpperLeftKey + cell * kKeyPitch, [this, title] {
        showChoice(title);
    })->setTag(number);
}

void AnswerPadSingle::showChoice(const std::string& number) {
    answerLabel_->setText(number);
    answerLabel_->setVisible(!number.empty());
    confirmButton_->setVisible(!number.empty());
    keyGrid_->setVisible(number.empty());
}

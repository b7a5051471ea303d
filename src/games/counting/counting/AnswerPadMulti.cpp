/*
 * Collects typed digits in a string and hands the number in as soon as every place is filled.
 * Typing and erasing both go through handleAnswerStringChanged(), which redraws the boxes and then
 * checks whether the string is full. The digit count starts at 0, which counts as full, so keys do
 * nothing until setAnswerDigitCount() is called.
 */
#include "games/counting/counting/AnswerPadMulti.h"

namespace {

constexpr char kKey[] = "Counting/counting_button_numberpad_wide_1x1";
constexpr char kWideKey[] = "Counting/counting_button_numberpad_wide_1x2";
constexpr char kDigitBox[] = "Counting/counting_button_answerlabel.png";

constexpr float kQuestionInset = 65;
constexpr float kDigitSize = 450;
constexpr float kDigitPitch = 410;

constexpr int kColumns = 3;
constexpr Size kGridSize{938, 746};
constexpr Vec2 kLowerLeftKey{153, 72};
constexpr Size kKeyPitch{316, 194};

// Without the row of zero and backspace, the keys and the digit sit lower.
constexpr float kAnswerHeight = 1100;
constexpr float kLowAnswerHeight = 1008;

Vec2 keyCentre(float column, int rowFromBottom) {
    return kLowerLeftKey + kKeyPitch.at({column, rowFromBottom});
}

}  // namespace

void AnswerPadMulti::init() {
    addPanel(kQuestionInset, kGridSize);
    for (int digit = 1; digit <= 9; ++digit) {
        // Row 0 is left for zero and backspace, so 1 to 3 sit in row 1. Digit 5 gets column 1 and
        // row 2, which is the point (469, 460).
        addDigitKey(digit, kKey, keyCentre((digit - 1) % kColumns, 1 + (digit - 1) / kColumns));
    }
    // Column 0.5 centres the wide key between the first two columns, at x = 311.
    zeroKey_ = addDigitKey(0, kWideKey, keyCentre(0.5f, 0));
    backspaceKey_ = addKey("←", kKey, keyCentre(kColumns - 1, 0), [this] { erase(); });
    answerRow_ = add(create<Node>(), {.at = {width() / 2, kAnswerHeight}});
}

void AnswerPadMulti::setAnswerDigitCount(int count, bool needsZero) {
    answerDigitCount_ = count;
    const bool hasLowestRow = count > 1 || needsZero;
    zeroKey_->setVisible(hasLowestRow);
    backspaceKey_->setVisible(count > 1);
    // Without the lowest row the grid moves down by one row, from 129 to -65, so that 1 to 3 take
    // the place of the hidden keys.
    keyGrid_->setY(hasLowestRow ? kGridBottom : kGridBottom - kKeyPitch.height);
    answerRow_->setY(hasLowestRow ? kAnswerHeight : kLowAnswerHeight);
    refreshAnswerLabels();
}

void AnswerPadMulti::clearAnswer() {
    answerString_.clear();
    // Redraws only, because handleAnswerStringChanged() would submit an empty string while the
    // digit count is 0.
    refreshAnswerLabels();
    keyGrid_->setVisible(true);
}

void AnswerPadMulti::handleAnswerStringChanged() {
    // The boxes are redrawn first, so the last digit is already shown when the owner hears the
    // answer.
    refreshAnswerLabels();
    if (isFull()) submit(answerString_);
}

void AnswerPadMulti::refreshAnswerLabels() {
    answerRow_->removeAllChildren();
    const TextStyle style{
        .font = AnswerPadMultiSpace::defaultFont, .size = kDigitSize, .color = kChalk};
    for (int place = 0; place < answerDigitCount_; ++place) {
        // Centres the row on 0: two boxes stand at -205 and 205, three at -410, 0 and 410.
        const float x = (place - (answerDigitCount_ - 1) / 2.0f) * kDigitPitch;
        Sprite* box = answerRow_->add(Sprite::create(kDigitBox), {.at = {x, 0}});
        if (place >= int(answerString_.size())) continue;
        box->add(Label::create(answerString_.substr(place, 1), style), {.at = box->middle()});
    }
}

ui::Button* AnswerPadMulti::addDigitKey(int digit, std::string_view picture, Vec2 centre) {
    ui::Button* key = addKey(std::to_string(digit), picture, centre, [=, this] { type(digit); });
    key->setTag(digit);
    return key;
}

void AnswerPadMulti::type(int digit) {
    // Further taps after the last digit are ignored, so the same answer is not handed in twice.
    if (isFull()) return;
    answerString_ += std::to_string(digit);
    handleAnswerStringChanged();
}

void AnswerPadMulti::erase() {
    if (answerString_.empty()) return;
    answerString_.pop_back();
    handleAnswerStringChanged();
}

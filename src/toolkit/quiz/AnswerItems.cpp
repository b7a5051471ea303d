#include "toolkit/quiz/AnswerItems.h"

#include <algorithm>
#include <cmath>

#include "engine/NineSlice.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

namespace quiz {
namespace {

constexpr std::array kLetterArray = {"A", "B", "C", "D", "E", "F", "G"};

// The largest size of an answer and its letter, a little above the least size of the games' text,
// so that a long answer made smaller to fit its box's width stays near it.
constexpr float kFontSize = 88;
// Dark enough to stand at 4.5:1 on an answer's light face, as text must.
constexpr Color kLetterGreen{44, 122, 51};
constexpr Color kWrongGrey{105, 105, 105};
constexpr Color kTextInk{56, 56, 56};

// In a text box. The letter stands in the middle of the badge that a box may have drawn there, with
// as much room on its left as between it and the text.
constexpr float kLetterMiddle = 80;
constexpr float kTextLeft = 160;
constexpr float kTextRise = 10;
// The text reaches to a little inside the box's right rim, so that a short sentence stays on one
// line: two lines are higher than the box.
constexpr float kTextMargins = 190;

// On a picture card.
constexpr Size kPictureMargins{70, 74};
// Clear of the card's rim, and under the tick in the right frame's corner.
constexpr Vec2 kLetterMiddleInset{74, -74};
constexpr Rect kFrameRect{0, 0, 180, 180};
constexpr Rect kFrameCentre{126, 131, 14, 9};
constexpr int kWrongOpacity = 51;

// On one line, in letters as much smaller than the largest size as the width needs, but no smaller
// than the least size: only a text too long for the line even then wraps.
Ref<Label> createAnswerLabel(const std::string& text, float width, Color color) {
    const Ref<Label> label = MavoUtil::createLabel(text, kFontSize, {}, kSystemFont, color);
    if (label->width() <= width) return label;
    // Whole units, as letters do not narrow quite in step with their size.
    label->setFontSize(std::max(kSmallestTextSize, std::floor(kFontSize * width / label->width())));
    if (label->width() > width) label->setBox({width, 0});
    return label;
}

}  // namespace

void AnswerItem::setLetterByIndex(int index) {
    if (letterLabel_) letterLabel_->setText(kLetterArray.at(index));
}

void AnswerItem::setState(AnswerState state) {
    const bool isWrong = state == AnswerState::Wrong;
    if (isWrong) sounds().playEffectSound(assets_.missSound);
    state_ = state;
    showLook(state);
}

void AnswerItem::showLook(AnswerState look) {
    if (letterLabel_)
        letterLabel_->setTextColor(look == AnswerState::Wrong ? kWrongGrey : kLetterGreen);
    refreshLook(look);
}

void AnswerItem::addLetter(const Placement& placement) {
    letterLabel_ =
        add(MavoUtil::createLabel("", kFontSize, {}, kSystemFont, kLetterGreen), placement);
}

void AnswerItem::listenForTaps() {
    const auto click = [this](const Touch&) {
        if (onClick) onClick();
    };
    listen(
        {.began = [this](const Touch& touch) { return contains(touch.location); }, .ended = click});
}

void AnswerItem::showOnly(const std::array<Node*, 3>& looks, AnswerState look) {
    for (Node* node : looks) node->setVisible(node == looks[int(look)]);
}

void TextAnswerItem::initText(const std::string& text, bool isLong) {
    setContentSize(isLong ? kLongSize : kShortSize);
    build(text, isLong ? "longtext" : "text", std::nullopt);
}

void TextAnswerItem::initStretched(const std::string& text, Size size) {
    setContentSize(size);
    build(text, "text", size);
}

void TextAnswerItem::build(const std::string& text, const std::string& kind,
                           std::optional<Size> stretch) {
    id_ = text;
    const std::string box = assets_.choiceFolder + "comprehensivequiz_multiple_choice_" + kind;
    boxes_ = {addBox(box + ".png", kTextInk, stretch),
              addBox(box + "_right.png", Color::White, stretch),
              addBox(box + "_wrong.png", kWrongGrey, stretch)};

    const Placement badge{.at = {kLetterMiddle, height() / 2 + kTextRise},
                          .anchor = Anchor::Middle};
    addLetter(badge);
    checkMark_ =
        add(Sprite::create(assets_.choiceFolder + "comprehensivequiz_correct_check.png"), badge);
    setNormal();
    listenForTaps();
}

Node* TextAnswerItem::addBox(const std::string& picture, Color textColor,
                             std::optional<Size> stretch) {
    const Placement place{.at = {0, height() / 2}, .anchor = Anchor::MiddleLeft};
    Node* box = stretch ? add(NineSlice::create(picture, {.size = *stretch}), place)
                        : add(Sprite::create(picture), place);
    box->add(createAnswerLabel(id_, box->width() - kTextMargins, textColor),
             {.at = {kTextLeft, box->height() / 2 + kTextRise}, .anchor = Anchor::MiddleLeft});
    return box;
}

void TextAnswerItem::refreshLook(AnswerState look) {
    showOnly(boxes_, look);
    checkMark_->setVisible(look == AnswerState::Right);
    letterLabel_->setVisible(look != AnswerState::Right);
}

bool ImageAnswerItem::initImage(const std::string& image) {
    id_ = image;
    setContentSize(kSize);
    const auto addLook = [this](const char* name, NineSliceOptions options = {}) {
        options.size = kSize;
        const std::string path = assets_.choiceFolder + "comprehensivequiz-multiple-choice-" + name;
        return add(NineSlice::create(path, options), {.at = middle()});
    };
    backgrounds_ = {addLook("normal.png"), addLook("picture-correct-bg.png"), addLook("wrong.png")};

    picture_ = addIfAny(assets_.picture(image), {.at = middle()});
    if (picture_) {
        picture_->setScale(picture_->contentSize().scaleToFit(kSize - kPictureMargins));
        addLetter({.at = kSize.at(Anchor::TopLeft) + kLetterMiddleInset, .anchor = Anchor::Middle});
        correctFrame_ =
            addLook("picture-correct.png", {.centre = kFrameCentre, .rect = kFrameRect});
        listenForTaps();
    }
    setNormal();
    return picture_;
}

void ImageAnswerItem::refreshLook(AnswerState look) {
    showOnly(backgrounds_, look);
    if (!picture_) return;
    picture_->setOpacity(look == AnswerState::Wrong ? kWrongOpacity : kOpaque);
    correctFrame_->setVisible(look == AnswerState::Right);
}

}  // namespace quiz

/*
 * Builds a blank from two fixed caps and a repeating middle, and lays them out anew whenever its
 * width changes. The caps keep their size, so only the middle takes up the difference.
 */
#include "games/sentences/sentencemaker/GreenDashedRect.h"

#include "games/sentences/sentencemaker/Layout.h"

namespace {

constexpr char kLeftCap[] = "SentenceMaker/Sentencemaker_image_block-guideline-left.png";
constexpr char kRightCap[] = "SentenceMaker/Sentencemaker_image_block-guideline-right.png";
constexpr char kCenter[] = "SentenceMaker/Sentencemaker_image_block-guideline-center.png";
constexpr float kCapsWidth = 68;

}  // namespace

void GreenDashedRect::init() {
    setContentSize({defaultWidth, zavedorovu::sentencemaker::kCardHeight});
    setAnchor(Anchor::Middle);
    leftCap_ = add(Sprite::create(kLeftCap), {.anchor = Anchor::MiddleRight});
    rightCap_ = add(Sprite::create(kRightCap), {.anchor = Anchor::MiddleLeft});
    // The content size must already be set, as the middle takes its height from it.
    centerPart_ = add(Sprite::create(kCenter, {{}, {getBodyWidth(defaultWidth), height()}}));
    centerPart_->setRepeating(true);
    setBodyWidth(defaultWidth);
}

// The default 160 leaves 92 for the middle. A width below 68 would make it negative.
float GreenDashedRect::getBodyWidth(float width) {
    return width - kCapsWidth;
}

void GreenDashedRect::setBodyWidth(float width) {
    setContentSize({width, height()});
    const float body = getBodyWidth(width);
    leftCap_->setPosition({width / 2 - body / 2, height() / 2});
    rightCap_->setPosition({width / 2 + body / 2, height() / 2});
    centerPart_->setTextureRect({{}, {body, height()}});
    centerPart_->setPosition(middle());
    // An exact comparison is enough, because callers close a blank by passing defaultWidth itself.
    expanded = width != defaultWidth;
}

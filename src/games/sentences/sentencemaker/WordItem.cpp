#include "games/sentences/sentencemaker/WordItem.h"

#include <cmath>

#include "games/sentences/sentencemaker/Layout.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

using namespace zavedorovu::sentencemaker;

bool WordItem::_touchEnabled = true;
Size WordItem::wordItemSize{446, kCardHeight};

namespace {

constexpr char kBody[] = "SentenceMaker/sentencemaker_answerchoice.png";
constexpr char kShadow[] = "SentenceMaker/sentencemaker_answerchoice_shadow.png";
constexpr float kFontSize = 80;
constexpr float kLabelY = 74;  // a little above the body's middle
constexpr Vec2 kLiftedBody{0, 5};
constexpr Vec2 kLiftedShadow{5, -5};

Ref<Label> labelOf(const std::string& text) {
    return MavoUtil::createLabel(text, kFontSize, {}, kBoldFont, Color::White, Align::Left,
                                 VerticalAlign::Center);
}

}  // namespace

float WordItem::widthFor(const std::string& text) {
    return cardWidthFor(labelOf(text)->width());
}

void WordItem::init() {
    setContentSize(wordItemSize);
    setAnchor(Anchor::TopLeft);
    snapped_ = false;
    blank = nullptr;
}

void WordItem::takeSizeOf(const std::string& text) {
    word_ = text;
    wordItemSize = {widthFor(text), kCardHeight};
    setContentSize(wordItemSize);
}

void WordItem::initWord(std::string text) {
    takeSizeOf(text);
    shadow_ = add(NineSlice::create(kShadow), {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    shadow_->setContentSize(wordItemSize);
    body_ = add(NineSlice::create(kBody), {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    body_->setContentSize(wordItemSize);
    body_->add(labelOf(word_), {.at = {width() / 2, kLabelY}, .anchor = Anchor::Middle});

    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved =
                [this](const Touch& touch) {
                    setPosition(position() + parent()->toLocal(touch.location) -
                                parent()->toLocal(touch.previous));
                    if (onMoved) onMoved(touch);
                },
            .ended = [this](const Touch& touch) { onTouchEnded(touch); },
            .cancelled = [this](const Touch&) {  // judges nothing and puts the card back
                held_ = false;
                setPicked(false);
                _touchEnabled = true;
                returnToOrigin();
            }});
}

void WordItem::initBlank(std::string text) {
    takeSizeOf(text);
    body_ = add(create<Node>(), {.at = {0, 0}, .anchor = Anchor::BottomLeft, .size = wordItemSize});
    body_->add(GreenDottedRect::create(wordItemSize));
}

bool WordItem::onTouchBegan(const Touch& touch) {
    if (!parent() || !boundingBox().contains(parent()->toLocal(touch.location))) return false;
    if (!_touchEnabled) return false;
    _touchEnabled = false;
    held_ = true;
    setPicked(true);
    bringToFront();
    if (onPicked) onPicked();
    return true;
}

void WordItem::onTouchEnded(const Touch& touch) {
    held_ = false;
    setPicked(false);
    _touchEnabled = true;
    if (onReleased) onReleased(touch);
}

void WordItem::setPicked(bool picked) {
    if (!shadow_) return;
    if (picked) {
        shadow_->setVisible(true);
        body_->setPosition(kLiftedBody);
        shadow_->setPosition(kLiftedShadow);
        return;
    }
    if (snapped_) shadow_->setVisible(false);
    body_->setPosition({0, 0});
    shadow_->setPosition({0, 0});
}

void WordItem::setSnapped(bool snapped) {
    snapped_ = snapped;
    if (shadow_) shadow_->setVisible(!snapped);
}

void WordItem::setWordItemWidth(float width) {
    wordItemSize.width = std::ceil(width / kCardStep) * kCardStep;
}

/*
 * Builds a word card, or only its dotted blank form, and turns a drag into looks and callbacks.
 * Both forms first take their size from the text, through one static size that all cards share and
 * that holds the latest measure. Only the word form gets a shadow and a drag; the drag lifts the
 * card itself and leaves the judging of a drop to onReleased.
 */
#include "games/sentences/sentencemaker/WordItem.h"

#include <cmath>

#include "base/Notify.h"
#include "games/sentences/sentencemaker/Layout.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

using namespace zavedorovu::sentencemaker;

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
    // Measures a throwaway label made like the card's own, so the width fits the text as it is
    // drawn.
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
    // Must come first: the shadow, the body and the label's middle all use the new size.
    takeSizeOf(text);
    shadow_ = add(NineSlice::create(kShadow), {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    shadow_->setContentSize(wordItemSize);
    body_ = add(NineSlice::create(kBody), {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    body_->setContentSize(wordItemSize);
    body_->add(labelOf(word_), {.at = {width() / 2, kLabelY}, .anchor = Anchor::Middle});

    drag_ = Draggable::attach(*this, {.onLift = [this](bool lifted) { setPicked(lifted); },
                                      .onPick = [this] { notify(onPicked); },
                                      .onMove =
                                          [this] {
                                              // The callback may be unset, and calling an empty
                                              // std::function throws.
                                              if (onMoved) onMoved(drag_->touch());
                                          },
                                      .onDrop =
                                          [this] {
                                              if (onReleased) onReleased(drag_->touch());
                                          },
                                      .onCancel = [this] { returnToOrigin(); }});  // judges nothing
}

void WordItem::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    // Needs initWord first, since a blank form has no drag_.
    drag_->rules.turn = std::move(turn);
}

void WordItem::initBlank(std::string text) {
    takeSizeOf(text);
    body_ = add(create<Node>(), {.at = {0, 0}, .anchor = Anchor::BottomLeft, .size = wordItemSize});
    body_->add(GreenDottedRect::create(wordItemSize));
}

void WordItem::setPicked(bool picked) {
    // A blank form has no shadow and never looks lifted.
    if (!shadow_) return;
    if (picked) {
        shadow_->setVisible(true);
        body_->setPosition(kLiftedBody);
        shadow_->setPosition(kLiftedShadow);
        return;
    }
    // A snapped card rests without a shadow; any other card keeps it when put down.
    if (snapped_) shadow_->setVisible(false);
    body_->setPosition({0, 0});
    shadow_->setPosition({0, 0});
}

void WordItem::setSnapped(bool snapped) {
    snapped_ = snapped;
    if (shadow_) shadow_->setVisible(!snapped);
}

void WordItem::setWordItemWidth(float width) {
    // Rounds up to a whole step: a width exactly on a step stays, a little more takes the next.
    wordItemSize.width = std::ceil(width / kCardStep) * kCardStep;
}

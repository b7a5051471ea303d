#include "games/wordbuilding/labeling/SlotPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/NineSlice.h"
#include "games/wordbuilding/labeling/LevelData.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"

using namespace LabelingSceneSpace;

namespace {

constexpr float kLargeHeadWidth = 79;
constexpr float kHeadWidth = 60;
constexpr int kBodyOpacity = 153;
// Every label's word has one size, as large as the small label holds, so that the first word does
// not stand out; a long word shrinks, but never below the least text size.
constexpr float kWordSize = 100;
constexpr Size kWordInset{40, 20};
constexpr float kWordShift = 5;
constexpr Color kWordColor{70, 70, 70};
constexpr float kTearDrop = 28;

constexpr int kTearFrames = 13;  // the last, counting from 0
constexpr Seconds kTearFrameTime = 0.05f;
constexpr Seconds kTearDelay = 0.35f;
constexpr Seconds kTearAwayTime = 0.4f;
constexpr Vec2 kTearAway{4000, 0};
constexpr float kElasticPeriod = 2;
constexpr Seconds kTearSoundDelay = 0.2f;
constexpr Seconds kFlashDelay = 0.7f;
constexpr Seconds kFlashTime = 0.5f;
constexpr float kFlashRate = 2;
constexpr float kHighlightVolume = 0.5f;
constexpr Seconds kQuietTime = 0.2f;

std::string picture(std::string_view name) {
    return kImagePrefix + std::string(name);
}

float headWidth(bool isLarge) {
    return isLarge ? kLargeHeadWidth : kHeadWidth;
}

Size usualSize(bool isLarge) {
    return isLarge ? kLargeSlotSize : kSlotSize;
}

// Stretched along its middle, or a plain sprite where the picture is missing.
Ref<Sprite> stretchable(const std::string& path) {
    if (Ref<NineSlice> slice = NineSlice::create(path)) return slice;
    return Sprite::create(path);
}

// As large as `width` holds, up to the usual size: fitted at once rather than in the label's steps,
// which could pass below the least size.
float fittedWordSize(const std::string& word, float width) {
    const float usualWidth = Label::create(word, {.font = kFont, .size = kWordSize})->width();
    return usualWidth <= width ? kWordSize : kWordSize * width / usualWidth;
}

}  // namespace

Size SlotPiece::sizeFor(const std::string& word, bool isLarge) {
    const Size usual = usualSize(isLarge);
    const Ref<Label> least = Label::create(word, {.font = kFont, .size = kSmallestTextSize});
    const float needed = least->width() + headWidth(isLarge) + kWordInset.width;
    return {std::max(usual.width, std::ceil(needed)), usual.height};
}

void SlotPiece::setText(const std::string& text) {
    word_ = text;
    const std::string suffix = isLarge ? "_l" : "";
    const float head = headWidth(isLarge);
    const Vec2 corner = Anchor::BottomLeft;
    plainHead_ =
        add(Sprite::create(picture("ui_cardslot_head" + suffix + ".png")), {.anchor = corner});
    tagHead_ = add(Sprite::create(picture("ui_cardslot_head" + suffix + ".png")),
                   {.anchor = corner, .opacity = 0});
    // Stretched along the middle for a label that a long word widens.
    const std::string body = picture("ui_cardslot_body" + suffix + ".png");
    const Size bodySize{slotSize.width - head, slotSize.height};
    slotBody_ = add(stretchable(body),
                    {.at = {head, 0}, .anchor = corner, .size = bodySize, .opacity = kBodyOpacity});
    flashBody_ =
        add(stretchable(body), {.at = {head, 0}, .anchor = corner, .size = bodySize, .opacity = 0});
    const Ref<Sprite> highlight = stretchable(picture("ui_cardslot_highlight" + suffix + ".png"));
    const float highlightSpill = highlight->width() - usualSize(isLarge).width;
    highlightSprite_ =
        add(highlight, {.at = slotSize.middle(),
                        .anchor = Anchor::Middle,
                        .size = {slotSize.width + highlightSpill, highlight->height()},
                        .opacity = 0});
    const Size box{slotSize.width - head - kWordInset.width, slotSize.height - kWordInset.height};
    const TextStyle style{.font = kFont,
                          .size = fittedWordSize(text, box.width),
                          .color = kWordColor,
                          .box = box,
                          .align = Align::Center,
                          .verticalAlign = VerticalAlign::Center,
                          .shrinkToFit = true};
    // The labels are of one height, so the card that tears off another one is only narrower or
    // wider than the large one's.
    tearCard_ = add(Sprite::create(picture("card_body_pick0.png")),
                    {.at = {head, -kTearDrop}, .anchor = corner, .opacity = 0});
    tearCard_->setScale(bodySize.width / (kLargeSlotSize.width - kLargeHeadWidth), 1);
    // Over the card that tears away, so that the word can be read from the moment it is in.
    wordLabel_ = add(Label::create(text, style),
                     {.at = {head + bodySize.width / 2 - kWordShift, bodySize.height / 2},
                      .anchor = Anchor::Middle,
                      .opacity = 0});
}

float SlotPiece::wordSize() const {
    return wordLabel_->drawnFontSize();
}

void SlotPiece::setTagColor(Color color) {
    tagHead_->setColor(color);
    tearCard_->setColor(color);
}

void SlotPiece::showHighlight(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    highlightSprite_->setOpacity(on ? kOpaque : 0);
    if (!on) return;
    sounds().setEffectSoundVolume(kHighlightVolume);
    highlightEffect().play();
    run(sequence(wait(kQuietTime), [] { sounds().setEffectSoundVolume(1); }));
}

void SlotPiece::revealText() {
    for (Node* part : std::initializer_list<Node*>{wordLabel_, tagHead_, tearCard_}) {
        part->setOpacity(kOpaque);
    }
    tearCard_->run(
        animate(framesFromFiles(picture("card_body_pick{}.png"), 0, kTearFrames), kTearFrameTime));
    tearCard_->run(sequence(wait(kTearDelay), ease(moveBy(kTearAwayTime, kTearAway),
                                                   curve::elasticIn(kElasticPeriod))));
    run(sequence(wait(kTearSoundDelay), [] { tearEffect().play(); }));
    flashBody_->run(sequence(
        wait(kFlashDelay), [this] { flashBody_->setOpacity(kOpaque); },
        easeIn(fadeOut(kFlashTime), kFlashRate)));
}

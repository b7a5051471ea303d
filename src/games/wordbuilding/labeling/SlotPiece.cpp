#include "games/wordbuilding/labeling/SlotPiece.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "games/wordbuilding/labeling/LevelData.h"
#include "locale/GameSoundManager.h"

using namespace LabelingSceneSpace;

namespace {

constexpr float kLargeHeadWidth = 79;
constexpr float kHeadWidth = 60;
constexpr int kBodyOpacity = 153;
// Every label's word has one size, as large as the small label holds, shrunk only when it is long:
// at 85 in the large label and 70 in the others, the first word stood out and the rest were small.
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

}  // namespace

void SlotPiece::setText(const std::string& text) {
    word_ = text;
    const std::string suffix = isLarge ? "_l" : "";
    const float head = isLarge ? kLargeHeadWidth : kHeadWidth;
    const Vec2 corner = Anchor::BottomLeft;
    plainHead_ =
        add(Sprite::create(picture("ui_cardslot_head" + suffix + ".png")), {.anchor = corner});
    tagHead_ = add(Sprite::create(picture("ui_cardslot_head" + suffix + ".png")),
                   {.anchor = corner, .opacity = 0});
    const std::string body = picture("ui_cardslot_body" + suffix + ".png");
    slotBody_ =
        add(Sprite::create(body), {.at = {head, 0}, .anchor = corner, .opacity = kBodyOpacity});
    flashBody_ = add(Sprite::create(body), {.at = {head, 0}, .anchor = corner, .opacity = 0});
    highlightSprite_ = add(Sprite::create(picture("ui_cardslot_highlight" + suffix + ".png")),
                           {.at = slotSize.middle(), .anchor = Anchor::Middle, .opacity = 0});
    const Size bodySize = slotBody_->contentSize();
    const TextStyle style{
        .font = kFont,
        .size = kWordSize,
        .color = kWordColor,
        .box = {slotSize.width - head - kWordInset.width, slotSize.height - kWordInset.height},
        .align = Align::Center,
        .verticalAlign = VerticalAlign::Center,
        .shrinkToFit = true};
    wordLabel_ = add(Label::create(text, style),
                     {.at = {head + bodySize.width / 2 - kWordShift, bodySize.height / 2},
                      .anchor = Anchor::Middle,
                      .opacity = 0});
    // The labels are of one height, so the card that tears off a narrower one is only narrower.
    tearCard_ = add(Sprite::create(picture("card_body_pick0.png")),
                    {.at = {head, -kTearDrop}, .anchor = corner, .opacity = 0});
    if (!isLarge) tearCard_->setScale(kSlotSize.width / kLargeSlotSize.width, 1);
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

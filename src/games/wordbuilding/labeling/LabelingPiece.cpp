#include "games/wordbuilding/labeling/LabelingPiece.h"

#include "engine/Actions.h"
#include "games/wordbuilding/labeling/LevelData.h"

using namespace LabelingSceneSpace;

namespace {

constexpr float kWordSize = 100;  // as the labels have it, so that a word keeps its size
// The word keeps clear of the eyelet in the card's head, which ends 31 from the card's left side:
// the card less 100, as first asked, let a long word such as "watermelon" run up to it. The card
// less 120 keeps it some 30 clear and still holds such a word at the least size of text.
constexpr Size kWordInset{120, 40};
constexpr Color kWordColor{70, 70, 70};
constexpr float kLift = 5;
constexpr Seconds kFlashTime = 0.3f;
constexpr float kFlashRate = 2;
// Left of it, or of the card's own place where the column stands further left, the card has the
// size of a label.
constexpr float kShrinkLine = 1940;
constexpr Seconds kShrinkTime = 0.2f;
constexpr float kElasticPeriod = 2;
constexpr Seconds kSnapStepTime = 0.1f;
constexpr Seconds kVanishTime = 0.07f;
constexpr Seconds kReturnTime = 0.2f;
constexpr Seconds kReturnPause = 0.16f;

std::string picture(std::string_view name) {
    return kImagePrefix + std::string(name);
}

}  // namespace

void LabelingPiece::init() {
    setAnchor(Anchor::BottomLeft);
    drag_ = Draggable::attach(
        *this, {.canPick = [this] { return takesTouches(); },
                .onLift = [this](bool lifted) { setPicked(lifted); },
                .onPick = [this] { press(drag_->touch()); },
                .confine = [this](Vec2 wanted) { return takesTouches() ? wanted : position(); },
                .onMove = [this] { drag(drag_->touch()); },
                .onDrop = [this] { release(); },
                .onCancel = [this] { cancel(); }});
}

void LabelingPiece::setText(const std::string& text) {
    word_ = text;
    setContentSize(kCardSize);
    color_ = getRandomColor();
    const Vec2 corner = Anchor::BottomLeft;
    cardHead_ =
        add(Sprite::create(picture("ui_card_head.png")), {.anchor = corner, .color = color_});
    cardBody_ = add(Sprite::create(picture("ui_card_body.png")),
                    {.at = kCardBodyOffset, .anchor = corner, .color = color_});
    TextStyle style{.font = kFont,
                    .size = kWordSize,
                    .color = kWordColor,
                    .box = kCardSize - kWordInset,
                    .align = Align::Center,
                    .verticalAlign = VerticalAlign::Center,
                    .shrinkToFit = true};
    // The flash lights the card under its word, so that the word stays readable while it fades.
    flashHead_ = add(Sprite::create(picture("ui_card_head.png")), {.anchor = corner, .opacity = 0});
    flashBody_ = add(Sprite::create(picture("ui_card_body.png")),
                     {.at = kCardBodyOffset, .anchor = corner, .opacity = 0});
    wordLabel_ =
        add(Label::create(text, style), {.at = kCardSize.middle(), .anchor = Anchor::Middle});
}

void LabelingPiece::setPicked(bool picked) {
    const Vec2 lift{0, picked ? kLift : 0};
    cardHead_->setPosition(lift);
    cardBody_->setPosition(kCardBodyOffset + lift);
    wordLabel_->setPosition(kCardSize.middle() + lift);
}

void LabelingPiece::showFlash() {
    for (Sprite* flash : {flashHead_, flashBody_}) {
        flash->setOpacity(kOpaque);
        flash->run(easeIn(fadeOut(kFlashTime), kFlashRate));
    }
}

void LabelingPiece::scaleTo(float scale) {
    setAnchor(Anchor::Middle);
    setScale(scale);
}

bool LabelingPiece::takesTouches() const {
    return !placed_ && touchEnabled;
}

// The card's middle comes under the finger.
void LabelingPiece::press(const Touch& touch) {
    const Vec2 point = parent()->toLocal(touch.location);
    pressedAt_ = position();
    pressedAnchor_ = anchor();
    pickEffect().play();
    snapEffect().play();
    setAnchor(Anchor::Middle);
    setPosition(point);
    if (onPicked) onPicked();
}

void LabelingPiece::drag(const Touch& touch) {
    if (!takesTouches()) return;
    const float shrinkLine = std::min(kShrinkLine, homePosition.x);
    if (parent()->toLocal(touch.location).x < shrinkLine && !shrunk_) {
        shrunk_ = true;
        setAnchor(Anchor::Middle);
        run(ease(::scaleTo(kShrinkTime, kSlotSize.width / kCardSize.width),
                 curve::elasticIn(kElasticPeriod)));
    }
    if (onMoved) {
        tempLabelPostion = position();
        onMoved();
    }
}

void LabelingPiece::release() {
    if (placed_) return;
    touchEnabled = false;
    if (catchArea(targetPosition).contains(position())) return snapTarget();
    tempLabelPostion = position();
    returnTarget();
}

// Nothing is judged: the card lies where it lay, at its own size.
void LabelingPiece::cancel() {
    if (placed_) return;
    stopAllActions();
    shrunk_ = false;
    setScale(1);
    setAnchor(pressedAnchor_);
    setPosition(pressedAt_);
    if (onCancelled) onCancelled();
}

void LabelingPiece::snapTarget() {
    setAnchor(Anchor::Middle);
    const float scale = targetSize.width / kCardSize.width;
    // The word grows as the card shrinks, to the size of the label's word that takes its place:
    // shrunk with the card it would be smaller than the least size of text.
    if (targetWordSize > 0) {
        wordLabel_->run(
            ::scaleTo(kSnapStepTime, targetWordSize / (wordLabel_->drawnFontSize() * scale)));
    }
    run(sequence(
        ::scaleTo(kSnapStepTime, scale), moveTo(kSnapStepTime, targetPosition),
        together(onNode(wordLabel_, fadeOut(kVanishTime)), onNode(cardHead_, fadeOut(kVanishTime)),
                 onNode(cardBody_, fadeOut(kVanishTime)))));
    setPicked(false);
    touchEnabled = false;
    placed_ = true;
    if (onSnapped) onSnapped();
}

void LabelingPiece::returnTarget() {
    scaleTo(1);
    shrunk_ = false;
    const Vec2 restingCentre = homePosition + kCardSize.middle();
    run(sequence(ease(moveTo(kReturnTime, restingCentre), curve::elasticIn(kElasticPeriod)),
                 wait(kReturnPause), [this] {
                     snapEffect().play();
                     showFlash();
                     touchEnabled = true;
                     scaleTo(1);
                 }));
    if (onReturned) onReturned();
}

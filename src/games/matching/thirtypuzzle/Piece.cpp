/*
 * Builds a number button from up to three stacked pictures and a label, and lets a loose one be
 * dragged to its hole. A release is judged by its distance from answerPos_, so the hole has to be
 * set before the first drag ends. It then leads to placeInHole or to pullIntoPlayArea, and both
 * report through onRelease. Once placed_ is true the button can't be picked again.
 */
#include "games/matching/thirtypuzzle/Piece.h"

#include <fmt/format.h>

#include "base/Notify.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/touch/Draggable.h"

namespace ThirtyPuzzle {
namespace {

constexpr char kPickSound[] = "Common/Sounds/Effect/SFX_Wood_SlideOut.m4a";
constexpr char kPlaceSound[] = "Common/Sounds/Effect/SFX_Wood_Correct.m4a";
constexpr float kLift = 5;
constexpr Vec2 kAboveTheHole{0, 20};
constexpr Seconds kDropInTime = 0.1f;

}  // namespace

// Buttons at rest are ordered by their own number, so this has to start above the largest number
// for a lifted one to lie on top.
int Piece::_maxZIndex = 1000;

void Piece::init() {
    setAnchor(Anchor::Middle);
}

void Piece::setAttribute(int number, float fontSize, bool fixed, bool inLastLine, int colour) {
    number_ = number;
    inLastLine_ = inLastLine;
    const auto centred = [](const Ref<Sprite>& sprite) {
        return Placement{.at = sprite ? sprite->contentSize().middle() : Vec2()};
    };
    Ref<Sprite> shadow = Sprite::create(kShadow);
    shadowSprite_ = addIfAny(shadow, centred(shadow));
    Ref<Sprite> middle = Sprite::create(kMiddle);
    middleSprite_ = addIfAny(middle, centred(middle));
    // Colour 7 gives boards_button_top_07.png. A fixed button ignores the colour.
    Ref<Sprite> top = Sprite::create(fixed ? std::string(kFixedTop)
                                           : fmt::format(fmt::runtime(kColouredTop), colour));
    topSprite_ = addIfAny(top, centred(top));
    placed_ = fixed;
    // The top picture sets the size of the whole button. Without it the size is zero and the label
    // hangs on the button itself.
    const Size size = topSprite_ ? topSprite_->contentSize() : Size();
    Ref<Node> label = MavoUtil::createLabel(std::to_string(number), fontSize, {}, kFont,
                                            fixed ? kFixedNumber : kLooseNumber, Align::Center,
                                            VerticalAlign::Center);
    label_ = topSprite_ ? topSprite_->add(label, {.at = size.middle(), .anchor = Anchor::Middle})
                        : add(label, {.at = size.middle(), .anchor = Anchor::Middle});
    reorderRelease();
    setContentSize(size);
    // A fixed button leaves before the drag is attached, so drag_ stays null for it.
    if (fixed) return checkInLastLine();

    drag_ =
        Draggable::attach(*this, {
                                     .canPick = [this] { return !placed_; },
                                     .onLift = [this](bool lifted) { setPicked(lifted); },
                                     .onPick =
                                         [this] {
                                             // The first button lifted gets 1000, the next 1001,
                                             // so the latest lies above those lifted before. This
                                             // replaces the drag's own reordering, which
                                             // comesToFront turns off.
                                             setZOrder(_maxZIndex++);
                                             sounds().playEffectSound(kPickSound);
                                         },
                                     .fits =
                                         [this](DragMoment moment) {
                                             // Passing over the hole in mid-drag does not count.
                                             // On release a distance of 119 fits and 120 does not.
                                             return moment == DragMoment::Released &&
                                                    position().distance(answerPos_) < kPlaceReach;
                                         },
                                     .onSnap = [this] { placeInHole(); },
                                     .onDrop = [this] { pullIntoPlayArea(); },
                                     .comesToFront = false,
                                 });
}

void Piece::setPicked(bool picked) {
    const Vec2 middle = contentSize().middle();
    // Positions are worked out from the middle each time, so repeated calls don't add up. With the
    // middle at 100, a lift puts the top at 105 and the shadow at 95.
    const Vec2 up{0, picked ? kLift : 0};
    for (Sprite* sprite : {topSprite_, middleSprite_}) {
        if (sprite) sprite->setPosition(middle + up);
    }
    if (shadowSprite_) shadowSprite_->setPosition(middle - up);
    if (label_ && topSprite_) label_->setPosition(topSprite_->contentSize().middle() + up);
    // Only lifting changes visibility; hiding is left to checkInLastLine.
    if (picked) {
        for (Sprite* sprite : {shadowSprite_, middleSprite_}) {
            if (sprite) sprite->setVisible(true);
        }
    }
}

void Piece::checkInLastLine() {
    if (!inLastLine_) return;
    for (Sprite* sprite : {shadowSprite_, middleSprite_}) {
        if (sprite) sprite->setVisible(false);
    }
}

void Piece::placeInHole() {
    // Set before onPlaced, because the scene's listener asks every piece whether it is placed.
    placed_ = true;
    notify(onPlaced);
    // The drop takes 0.3 seconds, well within the second that the scene waits before it clears a
    // solved board. The drawing order falls back while the button hangs 20 above its hole.
    run(sequence(
        moveTo(kDropInTime, answerPos_ + kAboveTheHole), wait(kDropInTime),
        [this] {
            reorderRelease();
            checkInLastLine();
            sounds().playEffectSound(kPlaceSound);
        },
        moveTo(kDropInTime, answerPos_)));
    notify(onRelease);
}

void Piece::pullIntoPlayArea() {
    // The button keeps the raised drawing order from its lift.
    drag_->pullIntoReach();
    notify(onRelease);
}

}  // namespace ThirtyPuzzle

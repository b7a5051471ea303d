/*
 * Wraps a picture button in a node that carries a weight and a value, and hands the button's
 * touches on to its owner.
 */
#include "games/counting/counting/CountingObject.h"

#include "engine/ui/Button.h"
#include "toolkit/Fonts.h"

namespace {

constexpr char kBadgePicture[] = "Counting/counting_image_digit_common_countNumber_BG.png";
constexpr char kBadgeName[] = "Number";
constexpr int kBadgeZ = 10;
const TextStyle kBadgeStyle{.size = kSmallestTextSize};

}  // namespace

void CountingObject::init(const std::string& picture, int weight) {
    weight_ = weight;
    setCascadeOpacity(true);
    thing_ = add(ui::Button::create(picture), {.name = "thing"});
    // The size must be set before middle() is asked for the centre.
    setContentSize(thing_->contentSize());
    thing_->setPosition(middle());
    thing_->setOnTouch([this](TouchPhase phase) {
        // Looked up at each touch, since the owner may set onTouch after init; while it is empty,
        // touches do nothing.
        if (onTouch) onTouch(phase);
    });
}

void CountingObject::setTouchEnabled(bool enabled) {
    thing_->setTouchEnabled(enabled);
}

void attachNumber(Node& node, int number) {
    // The name is how detachNumber finds the badge again.
    Sprite* badge = node.add(Sprite::create(kBadgePicture),
                             {.at = node.middle(), .z = kBadgeZ, .name = kBadgeName});
    badge->add(Label::create(std::to_string(number), kBadgeStyle), {.at = badge->middle()});
}

void detachNumber(Node& node) {
    node.removeChild(kBadgeName);
}

/*
 * Sends each phase of a touch to a virtual handler of its own, which passes it to `report`: first
 * the plain widget handles it, then the touch listener hears of it. A release runs the click
 * listener last.
 */
#include "toolkit/touch/Button.h"

#include "engine/Actions.h"

namespace {

constexpr float kPressedScale = 1.2f;
constexpr Seconds kSpringTime = 0.1f;

}  // namespace

namespace zavedorovu {

Ref<Button> Button::create(std::string_view normal, std::string_view pressed,
                           std::string_view disabled) {
    const Ref<Button> button = ::create<Button>();
    return button->setPictures(normal, pressed, disabled) ? button : nullptr;
}

void Button::raise(TouchPhase phase, const Touch& touch) {
    switch (phase) {
        case TouchPhase::Began:
            return pushDownEvent(touch);
        case TouchPhase::Moved:
            return moveEvent(touch);
        case TouchPhase::Ended:
            return releaseUpEvent(touch);
        case TouchPhase::Cancelled:
            return cancelUpEvent(touch);
    }
}

void Button::releaseUpEvent(const Touch& touch) {
    report(TouchPhase::Ended, touch);
    // Runs a copy, so a listener may replace itself while it is running.
    if (const auto listener = onClick_) listener(*this, touch);
}

void Button::report(TouchPhase phase, const Touch& touch) {
    ui::Button::raise(phase, touch);
    if (const auto listener = onTouch_) listener(*this, phase, touch);
}

}  // namespace zavedorovu

void ButtonUtility::scaledButtonListener(Node& sender, TouchPhase phase) {
    // A move would start the spring anew at each step; both kinds of end lead back to scale 1.
    if (phase == TouchPhase::Moved) return;
    const float scale = phase == TouchPhase::Began ? kPressedScale : 1;
    sender.run(ease(scaleTo(kSpringTime, scale), curve::elasticInOut()));
}

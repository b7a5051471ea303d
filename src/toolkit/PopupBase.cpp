/*
 * Puts two nodes into the bound parent: a blocker, which carries the dimming and takes touches,
 * and after it the popup itself. `init` must come first, as it sets the parent and builds the
 * blocker that showing and leaving rely on. `isShown_` turns true in `attach` and false in
 * `dismiss`, and both the delayed show and the animated dismissal consult it. Either kind of
 * dismissal ends in `leave`, which runs the dismiss action and detaches both nodes.
 */
#include "toolkit/PopupBase.h"

#include "engine/Actions.h"
#include "engine/Stage.h"

namespace {

constexpr int kDimOpacity = 204;
constexpr Seconds kSlideTime = 0.2f;
constexpr float kSlideRate = 2;

}  // namespace

void PopupBase::init(Node* parent) {
    boundParent_ = parent ? parent : stage().runningScene();
    const Size area = boundParent_->contentSize();

    blocker_ = create<Node>();
    blocker_->setContentSize(area);
    blocker_->setCascadeOpacity(true);
    // The popup owns the blocker, which holds this listener, so a strong reference back to the
    // popup would keep both alive for ever.
    blocker_->listen({.began = [](const Touch&) { return true; },
                      .ended =
                          [self = Weak(this)](const Touch&) {
                              if (self && self->allowsDismissByTouchingOutside_) self->close();
                          }});
    dimLayer_ = blocker_->add(ColorLayer::create(Color::Black.withAlpha(kDimOpacity), area));

    apply({.at = area.middle(), .anchor = Anchor::Middle, .size = area * 2 / 3});
}

void PopupBase::init(Node* parent, Size size) {
    init(parent);
    setContentSize(size);
}

void PopupBase::show(Node*, bool animated) {
    attach();
    if (animated) slideIn();
}

void PopupBase::show(Node*, bool animated, Seconds delay) {
    attach();
    // Hides the dimming alone, not the blocker, which has to go on taking touches during the wait.
    dimLayer_->setOpacity(0);
    setVisible(false);
    run(sequence(wait(delay), [this, animated] {
        // A popup dismissed during the wait must not appear after all.
        if (!isShown_) return;
        dimLayer_->setOpacity(kDimOpacity);
        setVisible(true);
        if (animated) slideIn();
    }));
}

void PopupBase::show(Node* node, bool animated, std::function<void()> dismissAction) {
    dismissAction_ = std::move(dismissAction);
    show(node, animated);
}

void PopupBase::dismiss(bool animated) {
    // A second animated call stops below, so the slide out is not started twice; an unanimated one
    // goes straight to `leave`.
    const bool wasShown = std::exchange(isShown_, false);
    if (!animated) return leave();
    if (!wasShown) return;
    blocker_->run(easeIn(fadeOut(kSlideTime), kSlideRate));
    run(sequence(easeIn(moveBy(kSlideTime, wayOut()), kSlideRate), [this] { leave(); }));
}

void PopupBase::setAllowDismissByTouchingOutside(bool allow) {
    allowsDismissByTouchingOutside_ = allow;
    outsideListening_.remove();
    if (!allow) return;
    outsideListening_ = listen({.began = [this](const Touch& touch) { return isOutside(touch); },
                                .ended =
                                    [this](const Touch& touch) {
                                        if (isOutside(touch)) close();
                                    }});
}

void PopupBase::attach() {
    isShown_ = true;
    boundParent_->add(blocker_, {.z = z});
    boundParent_->add(this, {.z = z});
}

void PopupBase::slideIn() {
    // With a parent 1800 high and the popup at 900, it starts at -900, or at 2700 from the top,
    // and slides back to 900.
    setPosition(position() + wayOut());
    blocker_->setOpacity(0);
    blocker_->run(easeIn(fadeIn(kSlideTime), kSlideRate));
    run(sequence(easeIn(moveBy(kSlideTime, -wayOut()), kSlideRate), afterShowAction));
}

void PopupBase::leave() {
    // Emptied before the call, so the action runs once even if it leads back here or an unanimated
    // dismissal overtakes the slide out.
    if (const auto action = std::exchange(dismissAction_, nullptr)) action();
    blocker_->removeFromParent();
    removeFromParent();
}

Vec2 PopupBase::wayOut() const {
    const float distance = boundParent_->height();
    return {0, fromTop ? distance : -distance};
}

/*
 * Turns the touches of one finger at a time into a highlight, touch phases and clicks. The
 * listener asks `claim`, which lets `touchBegan` decide and remembers the finger; the later steps
 * run for that finger alone. Beginning, moving and ending are first passed to the nearest widget
 * above through `childTouched` and then reported by `raise`, which runs the handlers.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Layout.h"

namespace ui {

Widget::Widget() {
    setAnchor(Anchor::Middle);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        // With the listener gone no end of the touch will arrive, so the highlight is cleared
        // here.
        listener_.remove();
        setHighlighted(false);
        return;
    }
    const auto forOwnFinger = [this](void (Widget::*step)(const Touch&), bool isLast) {
        return [this, step, isLast](const Touch& touch) {
            if (finger_ != touch.id) return;
            if (isLast) finger_.reset();
            // Stored before the step runs, so that a handler which asks `touch()` gets the present
            // place.
            touch_ = touch;
            (this->*step)(touch);
        };
    };
    listener_ = listen({.began = [this](const Touch& touch) { return claim(touch); },
                        .moved = forOwnFinger(&Widget::touchMoved, false),
                        .ended = forOwnFinger(&Widget::touchEnded, true),
                        .cancelled = forOwnFinger(&Widget::touchCancelled, true),
                        .swallows = swallows_});
}

void Widget::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    listener_.setSwallows(swallows);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    // The new value is stored before `refreshLook` runs, which can therefore read it, and setting
    // the same value again redraws nothing.
    if (std::exchange(bright_, bright) != bright) refreshLook();
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) refreshLook();
}

// A second finger on a pressed widget is swallowed and has no effect.
bool Widget::claim(const Touch& touch) {
    // Turning touch off leaves `finger_` set, so it counts only while the listener still follows
    // that finger.
    if (finger_ && listener_.follows(*finger_)) return accepts(touch.location);
    const bool claimed = touchBegan(touch);
    finger_ = claimed ? std::optional(touch.id) : std::nullopt;
    return claimed;
}

bool Widget::accepts(Vec2 world) const {
    return isUsable() && hitTest(world) && !isClippedAway(*this, world);
}

bool Widget::isUsable() const {
    if (!isVisibleWithAncestors()) return false;
    // Starts at the widget itself and goes up to the root, so one disabled widget anywhere above
    // is enough to refuse.
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->enabled_) return false;
    }
    return true;
}

bool Widget::touchBegan(const Touch& touch) {
    if (!accepts(touch.location)) return false;
    touch_ = touch;
    setHighlighted(true);
    passOn(*this, TouchPhase::Began, touch);
    raise(TouchPhase::Began, touch);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    setHighlighted(hitTest(touch.location));
    passOn(*this, TouchPhase::Moved, touch);
    raise(TouchPhase::Moved, touch);
}

// A widget that was hidden or disabled under the finger, as by another finger, does not click.
void Widget::touchEnded(const Touch& touch) {
    passOn(*this, TouchPhase::Ended, touch);
    // Read after `passOn`, so that a widget above can prevent the click by taking the highlight
    // away, and before the next line clears it.
    const bool isClick = highlighted_ && isUsable();
    setHighlighted(false);
    raise(isClick ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::touchCancelled(const Touch& touch) {
    setHighlighted(false);
    raise(TouchPhase::Cancelled, touch);
}

// The handlers are copied, so that they may replace themselves.
void Widget::raise(TouchPhase phase, const Touch&) {
    if (const TouchHandler handler = onTouch_) handler(phase);
    if (phase != TouchPhase::Ended) return;
    if (const ClickHandler handler = onClick_) handler();
}

// By default the touch goes on up the tree, still naming the widget that was first touched. An
// override that does not call this ends the climb.
void Widget::childTouched(Widget& child, TouchPhase phase, const Touch& touch) {
    passOn(child, phase, touch);
}

void Widget::passOn(Widget& child, TouchPhase phase, const Touch& touch) {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget->childTouched(child, phase, touch);
        }
    }
}

}  // namespace ui

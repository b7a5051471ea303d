/*
 * Slides an inner node under a clipping window, whether the finger is on the view itself or on a
 * child widget, whose touches arrive in childTouched(). Both ways lead to follow() while it moves
 * and to comeToRest() when it leaves. With y pointing up, the inner node's y runs from height() -
 * inner height, which shows the top, to 0, which shows the bottom.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Painter.h"

namespace ui {
namespace {

constexpr float kTapSlack = 20;  // a finger that strays further scrolls, and no longer presses
constexpr float kBarWidth = 12;
constexpr Color kBarColor{128, 128, 128, 160};
constexpr Seconds kRestTime = 0.15f;
constexpr float kRestEase = 2;

}  // namespace

ScrollView::ScrollView() : inner_(create<Node>()) {
    inner_->setCascadeOpacity(true);
    inner_->setCascadeColor(true);
    add(inner_);
    setClips(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerSize(Size size) {
    inner_->setContentSize({std::max(size.width, width()), std::max(size.height, height())});
    // A view 400 high on an area of 1000 puts it at -600.
    inner_->setPosition({0, height() - inner_->height()});
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    // Grows the area where the view has become larger, and goes back to its top-left corner.
    setInnerSize(inner_->contentSize());
}

void ScrollView::scrollBy(Vec2 offset) {
    const Vec2 wanted = inner_->position() + offset;
    const Size hidden = inner_->contentSize() - contentSize();
    inner_->setPosition({std::min(std::max(wanted.x, -hidden.width), 0.0f),
                         std::min(std::max(wanted.y, -hidden.height), 0.0f)});
}

void ScrollView::afterPaint(Painter& painter) const {
    // Ends the clipping first, so the bar is painted after it and over the content.
    Layout::afterPaint(painter);
    if (!showsScrollBar_ || inner_->height() <= height()) return;
    // With 400 of 1000 in view the bar is 160 high. At the top, y is -600 and the bar spans 240 to
    // 400.
    const float share = height() / inner_->height();
    const Rect bar{width() - kBarWidth, -inner_->position().y * share, kBarWidth, height() * share};
    painter.fillRect(*this, bar, kBarColor);
}

void ScrollView::touchMoved(const Touch& touch) {
    follow(touch);
    Layout::touchMoved(touch);
}

void ScrollView::touchEnded(const Touch& touch) {
    Layout::touchEnded(touch);
    comeToRest();
}

void ScrollView::touchCancelled(const Touch& touch) {
    Layout::touchCancelled(touch);
    comeToRest();
}

void ScrollView::childTouched(Widget& child, TouchPhase phase, const Touch& touch) {
    if (!isTouchEnabled()) return Layout::childTouched(child, phase, touch);
    if (phase == TouchPhase::Began) childTouchScrolls_ = false;
    // Stays set until the next touch begins, so a finger that strays and returns still scrolls.
    if (touch.location.distance(touch.start) > kTapSlack) childTouchScrolls_ = true;
    if (!childTouchScrolls_) return;
    child.setHighlighted(false);
    follow(touch);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) comeToRest();
}

void ScrollView::follow(const Touch& touch) {
    if (restPitch_ > 0) inner_->stopAllActions();  // a rest that is under way
    // Both points are converted, so that the content keeps up with the finger in a scaled view
    // too.
    scrollBy(toLocal(touch.location) - toLocal(touch.previous));
}

void ScrollView::comeToRest() {
    if (restPitch_ <= 0) return;
    const float top = height() - inner_->height();  // where the inner node shows its top
    const float scrolled = inner_->position().y - top;
    const float most = inner_->height() - height();
    // With a pitch of 100, 260 goes to 300. The limit matters near the bottom: with a pitch of 130
    // and 600 hidden, 600 would round to 650 and is kept at 600.
    const float rest = std::min(std::round(scrolled / restPitch_) * restPitch_, most);
    inner_->run(easeOut(moveTo(kRestTime, {inner_->position().x, top + rest}), kRestEase));
}

}  // namespace ui

/*
 * Turns a finger's place along the bar into a whole number from 0 to `maxPercent_` and shows it by
 * the ball and the progress bar. Touches go through slideTo(), which calls setPercent() and tells
 * the handler if the number changed; a direct call of setPercent() tells nobody. layOut() places
 * the parts, and refreshLook() picks the ball's picture and the greyness.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int kBarZ = -3;
constexpr int kProgressZ = -2;
constexpr int kBallZ = -1;

Ref<SpriteFrame> load(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto frame = frameCache().find(name)) return frame;
    return SpriteFrame::create(name);
}

}  // namespace

Ref<Slider> Slider::create(std::string_view bar, std::string_view ball,
                           std::string_view ballPressed, std::string_view ballDisabled,
                           std::string_view progress) {
    const auto slider = create<Slider>();
    // Only the bar and the normal ball are required; other pictures may be missing.
    if (!slider->setBarPicture(bar) || !slider->setBallPictures(ball, ballPressed, ballDisabled))
        return nullptr;
    if (!progress.empty()) slider->setProgressPicture(progress);
    return slider;
}

Slider::Slider()
    : bar_(create<Sprite>()), progress_(create<LoadingBar>()), ball_(create<Sprite>()) {
    add(bar_, {.z = kBarZ});
    add(progress_, {.visible = false, .z = kProgressZ});
    add(ball_, {.z = kBallZ});
    setTouchEnabled(true);
}

bool Slider::setBarPicture(std::string_view picture) {
    const Ref<SpriteFrame> frame = load(picture);
    if (!frame) return false;
    bar_->setFrame(frame);
    // The slider takes the size of the new bar, even if another was set before.
    Widget::setContentSize(frame->size);
    layOut();
    return true;
}

bool Slider::setBallPictures(std::string_view normal, std::string_view pressed,
                             std::string_view disabled) {
    ballNormal_ = load(normal);
    ballPressed_ = load(pressed);
    ballDisabled_ = load(disabled);
    refreshLook();
    return ballNormal_ != nullptr;
}

bool Slider::setProgressPicture(std::string_view picture) {
    const Ref<SpriteFrame> frame = load(picture);
    // A picture that is missing or unnamed hides the progress bar again.
    progress_->setVisible(frame != nullptr);
    if (!frame) return false;
    progress_->setFrame(frame);
    layOut();
    return true;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    layOut();
}

void Slider::setMaxPercent(int most) {
    // At least 1, because layOut() divides by it.
    maxPercent_ = std::max(most, 1);
    // Brings the number into the new range: 80 becomes 50 when the most is 50.
    setPercent(percent_);
}

void Slider::setContentSize(Size size) {
    Widget::setContentSize(size);
    layOut();
}

void Slider::layOut() {
    // At 30 of 120 the share is 0.25: on a slider 400 wide, the ball stands at 100.
    const float share = float(percent_) / float(maxPercent_);
    bar_->setContentSize(contentSize());
    bar_->setPosition(middle());
    progress_->setContentSize(contentSize());
    progress_->setPosition(middle());
    progress_->setPercent(share * LoadingBar::kFull);
    ball_->setPosition({width() * share, height() / 2});
}

bool Slider::hitTest(Vec2 world) const {
    // The ball can reach beyond the bar, above all at its ends, and must be caught there too.
    return contains(world) || ball_->contains(world);
}

bool Slider::touchBegan(const Touch& touch) {
    if (!Widget::touchBegan(touch)) return false;
    held_ = true;
    refreshLook();
    // Comes last, because the handler it calls may remove the slider.
    slideTo(touch.location);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    Widget::touchMoved(touch);
    slideTo(touch.location);
}

void Slider::touchEnded(const Touch& touch) {
    held_ = false;
    refreshLook();
    Widget::touchEnded(touch);
}

void Slider::touchCancelled(const Touch& touch) {
    held_ = false;
    refreshLook();
    Widget::touchCancelled(touch);
}

void Slider::refreshLook() {
    // Null stands for the normal ball, as does a picture that wasn't found.
    const Ref<SpriteFrame>& wanted = !isBright() ? ballDisabled_ : held_ ? ballPressed_ : nullptr;
    if (!ball_->setFrame(wanted ? wanted : ballNormal_)) ball_->clearPicture();
    ball_->setGrey(!isBright() && !ballDisabled_);
    bar_->setGrey(!isBright());
    progress_->setGrey(!isBright());
}

// The handler may remove the slider: nothing of it is touched afterwards.
void Slider::slideTo(Vec2 world) {
    // At 130 of a width of 400, with a most of 10, 3.25 becomes 3. A finger beyond the ends is
    // dealt with by the clamp in setPercent().
    const float across = width() > 0 ? toLocal(world).x / width() : 0;
    const int before = percent_;
    setPercent(int(std::lround(across * float(maxPercent_))));
    if (percent_ == before) return;
    // Calls a copy, which lasts through the call even if the slider and its `onChange_` do not.
    if (const ChangeHandler handler = onChange_) handler(*this);
}

}  // namespace ui

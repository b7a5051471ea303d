/*
 * Crops a picture to a bar that follows a percentage, and animates that percentage. The part is
 * worked out as fractions of the whole, which `shownRect` scales to the content and `paint` also
 * to the picture's own size, so source and target keep the same proportions. The actions at the
 * end write through `setPercentage`, and the next paint takes the value from there.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <optional>

namespace {

// The shown stretch of one axis, as its start and length.
std::pair<float, float> stretch(float midpoint, float rate, float share) {
    // Rate 1 with share 0.25 gives length 0.25; rate 0.5 gives 0.625; rate 0 leaves it at 1.
    const float length = 1 - std::clamp(rate, 0.0f, 1.0f) * (1 - share);
    // The midpoint divides the hidden rest: 0.5 with length 0.25 starts at 0.375 and ends at
    // 0.625.
    return {std::clamp(midpoint, 0.0f, 1.0f) * (1 - length), length};
}

class Progress : public TimedStep<Progress> {
public:
    Progress(Seconds duration, std::optional<float> from, float to)
        : TimedStep(duration), from_(from), to_(to) {}

private:
    void start(Node& node) override {
        // For a node that is no `ProgressTimer` this is null, and the step runs its time without
        // effect.
        timer_ = dynamic_cast<ProgressTimer*>(&node);
        // Read as the step starts, so it takes in what earlier actions did to the percentage.
        if (timer_ && !from_) from_ = timer_->percentage();
    }
    void update(Node&, float t) override {
        if (timer_) timer_->setPercentage(*from_ + (to_ - *from_) * t);
    }

    std::optional<float> from_;
    float to_;
    ProgressTimer* timer_ = nullptr;
};

}  // namespace

Rect barPart(Vec2 midpoint, Vec2 changeRate, float percentage) {
    const float share = std::clamp(percentage / ProgressTimer::kFull, 0.0f, 1.0f);
    const auto [x, width] = stretch(midpoint.x, changeRate.x, share);
    const auto [y, height] = stretch(midpoint.y, changeRate.y, share);
    return {x, y, width, height};
}

Ref<ProgressTimer> ProgressTimer::create(std::string_view picture) {
    const auto timer = Sprite::create<ProgressTimer>();
    return timer->setPicture(picture) ? timer : nullptr;
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, kFull);
}

Rect ProgressTimer::shownRect() const {
    const Rect part = barPart(midpoint_, changeRate_, percentage_);
    const Size size = contentSize();
    return {size.at(part.origin), {size.width * part.size.width, size.height * part.size.height}};
}

void ProgressTimer::paint(Painter& painter) const {
    if (!frame()) return;
    const Rect part = barPart(midpoint_, changeRate_, percentage_);
    const Size picture = frame()->size;
    // The part counts up from the bottom, the source down from the top: the lowest quarter starts
    // at 0.75 of the picture's height.
    const Rect fromTopLeft{picture.width * part.minX(), picture.height * (1 - part.maxY()),
                           picture.width * part.size.width, picture.height * part.size.height};
    paintPart(painter, fromTopLeft, shownRect());
}

Action progressTo(Seconds duration, float percentage) {
    return Progress(duration, std::nullopt, percentage);
}

Action progressFromTo(Seconds duration, float from, float to) {
    return Progress(duration, from, to);
}

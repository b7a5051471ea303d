/*
 * Collects numbered pictures into a list and plays such a list on a sprite as a timed step. The
 * picture is chosen from the progress, not by counting ticks, so a slow tick skips pictures
 * instead of lengthening the run. Pictures that cannot be found are dropped while the list is
 * built, which makes the animation shorter.
 */
#include "engine/Animation.h"

#include <fmt/format.h>

#include "engine/Sprite.h"

namespace {

// A frame that is due exactly on a tick must not be missed through rounding.
constexpr float kFrameRounding = 1e-3f;

class FrameAnimation : public TimedStep<FrameAnimation> {
public:
    FrameAnimation(SpriteFrames frames, Seconds frameTime, AfterAnimation after)
        : TimedStep(frameTime * frames.size()),
          frames_(std::make_shared<const SpriteFrames>(std::move(frames))),
          after_(after) {}

private:
    void start(Node& node) override {
        // On a node that is not a sprite the step still takes its time but shows nothing.
        if (const auto* sprite = dynamic_cast<Sprite*>(&node)) original_ = sprite->frame();
    }

    void update(Node& node, float t) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // An empty list would give the clamp below an upper bound under its lower one, which is
        // undefined.
        if (!sprite || frames_->empty()) return;
        const int count = int(frames_->size());
        // With 12 frames, t = 0.25 means frame 3, but rounding could yield 2.9999 and show frame 2
        // again. At t = 1 the product is 12, which the clamp brings back to 11.
        const int index = std::clamp(int(t * count + kFrameRounding), 0, count - 1);
        const bool restores = t == 1 && after_ == AfterAnimation::RestorePicture;
        sprite->setFrame(restores ? original_ : (*frames_)[index]);
    }

    std::shared_ptr<const SpriteFrames> frames_;  // shared by all copies of the step
    AfterAnimation after_;
    Ref<SpriteFrame> original_;
};

SpriteFrames numberedFrames(std::string_view format, int first, int last, auto frameNamed) {
    SpriteFrames frames;
    for (int number = first; number <= last; ++number) {
        if (auto frame = frameNamed(fmt::format(fmt::runtime(format), number))) {
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

}  // namespace

Action animate(SpriteFrames frames, Seconds frameTime, AfterAnimation after) {
    return FrameAnimation(std::move(frames), frameTime, after);
}

SpriteFrames framesFromFiles(std::string_view pathFormat, int first, int last) {
    return numberedFrames(pathFormat, first, last,
                          [](const std::string& path) { return SpriteFrame::create(path); });
}

SpriteFrames framesFromSheets(std::string_view nameFormat, int first, int last) {
    return numberedFrames(nameFormat, first, last,
                          [](const std::string& name) { return frameCache().require(name); });
}

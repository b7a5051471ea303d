/*
 * Keeps one status character for each dot and picks the dot's picture from that character and the
 * style. `setMax` has to come first, since `setStatus` cuts or pads its text to the number of dots
 * that exist. `setCurrent` composes such a text and passes it on.
 */
#include "toolkit/ProgressIndicator.h"

#include <fmt/format.h>

namespace {

constexpr Size kDotSize{46, 48};
constexpr float kGap = 10;

constexpr char kDone = 'o';
constexpr char kFailed = 'x';
constexpr char kCurrent = 'c';
constexpr char kToCome = '-';

std::string dotPicture(char state, bool isPretest) {
    const auto name = [&] {
        switch (state) {
            case kDone:
                return isPretest ? "pretest_progress_level_pass" : "wm_progress_completed";
            case kFailed:
                return isPretest ? "pretest_progress_level_fail" : "wm_progress_completed";
            case kCurrent:
                return isPretest ? "pretest_progress_level_current" : "wm_progress_level_current";
            // An unknown character also shows as still to come, though `status()` returns it
            // unchanged.
            default:
                return isPretest ? "pretest_progress_level_notyet" : "wm_progress_level";
        }
    };
    return fmt::format("Common/Controls/{}.png", name());
}

}  // namespace

ProgressIndicator::ProgressIndicator() {
    apply({.anchor = Anchor::Middle, .size = {0, kDotSize.height}});
}

void ProgressIndicator::setMax(int count, bool pretest) {
    removeAllChildren();
    // These are plain pointers to the children just removed.
    dots_.clear();
    isPretest_ = pretest;
    const float pitch = kDotSize.width + kGap;
    for (int index = 0; index < count; ++index) {
        dots_.push_back(add(Sprite::create(dotPicture(kToCome, pretest)),
                            {.at = kDotSize.middle() + Vec2{index * pitch, 0}}));
    }
    status_.assign(dots_.size(), kToCome);
    // Three dots take 3 * 56 - 10 = 158; for none, the maximum prevents a width of -10.
    setContentSize({std::max(count * pitch - kGap, 0.0f), kDotSize.height});
}

void ProgressIndicator::setCurrent(int current, bool done) {
    std::string status;
    // Of five dots, a `current` of 3 gives "ooc", later padded to "ooc--", or "ooo--" when `done`.
    // A `current` of 6 marks all five done, and 0 leaves them all to come.
    for (int number = 1; number <= std::min(current, int(dots_.size())); ++number) {
        status += number < current || done ? kDone : kCurrent;
    }
    setStatus(status);
}

void ProgressIndicator::setStatus(std::string_view status) {
    status_ = status;
    status_.resize(dots_.size(), kToCome);
    for (std::size_t index = 0; index < dots_.size(); ++index) {
        dots_[index]->setPicture(dotPicture(status_[index], isPretest_));
    }
}

#include "plays/Rests.h"

#include "engine/Input.h"
#include "plays/OnScreen.h"

namespace {

constexpr Seconds kStillTime = 0.5f;  // longer than the pauses between the steps of a move
constexpr Seconds kLongestMove = 4;   // after which what still moves is taken where it is
constexpr int kFramesBetweenChecks = 6;

bool isPopupUp() {
    return findClass("CompletePopup") != nullptr;
}

}  // namespace

Rests::Rests(Rig& rig, Look look) : rig_(rig), look_(std::move(look)), dueSince_(rig.now()) {
    rig_.setWatcher([this](Moment moment) { note(moment); });
}

Rests::~Rests() {
    rig_.setWatcher({});
}

void Rests::note(Moment moment) {
    if (moment == Moment::Popup) {
        if (takesTouchesNow()) ++looksWithTouches_;
        look_("with the popup up", true);
        return;
    }
    if (!rig_.isPlaying() || isPopupUp()) return;
    switch (moment) {
        case Moment::Lifted:
            ++moves_;
            isDue_ = true;
            dueSince_ = stillSince_ = rig_.now();
            return;
        case Moment::Touching:
            if (isDue_) lookNow();
            return;
        case Moment::Frame:
            if (isDue_ && hasComeToRest()) lookNow();
            return;
        case Moment::Popup:
            return;
    }
}

void Rests::lookNow() {
    isDue_ = false;
    if (takesTouchesNow()) ++looksWithTouches_;
    look_(moves_ == 0 ? "at the start" : fmt::format("after move {}", moves_), false);
}

bool Rests::hasComeToRest() {
    if (std::lround(rig_.now() * 60) % kFramesBetweenChecks != 0) return false;
    std::vector<Rect> boxes;
    bool isBusy = false;
    bool isTouchable = false;
    for (Node* node : nodesToReach()) {
        boxes.push_back(extentOf(*node));
        isTouchable = isTouchable || takesTouches(*node);
        for (const Node* up = node; up && !isBusy; up = up->parent()) {
            isBusy = up->actionCount() > 0;
        }
    }
    if (isBusy || boxes != std::exchange(lastBoxes_, boxes)) stillSince_ = rig_.now();
    const bool isWaiting = input().isEnabled() && isTouchable;
    return isWaiting &&
           (rig_.now() - stillSince_ >= kStillTime || rig_.now() - dueSince_ >= kLongestMove);
}

#include "plays/Rests.h"

#include "engine/Input.h"
#include "plays/OnScreen.h"

namespace {

constexpr Seconds kStillTime = 0.5f;  // longer than the pauses between the steps of a move
constexpr Seconds kLongestMove = 4;   // after which what still moves is taken where it is
// A screen that changed by itself is looked at once its layout has held this long, though
// something on it may go on moving in place, as a bird that bobs.
constexpr Seconds kSettleTime = 1;
// Bounds the looks at screens that keep changing between two moves, as a clock's hands do.
constexpr int kMostNewScreensBetweenMoves = 4;
constexpr int kFramesBetweenChecks = 6;

bool isPopupUp() {
    return findClass("CompletePopup") != nullptr;
}

// A layout as the set of layouts can order it.
std::vector<float> flatten(const std::vector<Rect>& boxes) {
    std::vector<float> numbers;
    for (const Rect& box : boxes) {
        numbers.insert(numbers.end(), {box.minX(), box.minY(), box.size.width, box.size.height});
    }
    return numbers;
}

}  // namespace

Rests::Rests(Rig& rig, Look look, bool waitsWithoutTouches)
    : rig_(rig),
      look_(std::move(look)),
      waitsWithoutTouches_(waitsWithoutTouches),
      dueSince_(rig.now()),
      stillSince_(rig.now()),
      sameSince_(rig.now()) {
    rig_.setWatcher([this](Moment moment) { note(moment); });
}

Rests::~Rests() {
    rig_.setWatcher({});
}

void Rests::note(Moment moment) {
    if (moment == Moment::Popup) {
        // The popup's own button is not the play's: a play that took touches only there took none.
        look_("with the popup up", true, true);
        return;
    }
    if (!rig_.isPlaying() || isPopupUp()) return;
    switch (moment) {
        case Moment::Lifted:
            ++moves_;
            isDue_ = true;
            newScreensSinceMove_ = 0;
            dueSince_ = stillSince_ = sameSince_ = rig_.now();
            return;
        case Moment::Touching:
            // The player may act on a new screen at once, as a child may, before it has settled.
            sample();
            if (isDue_) {
                lookNow(false);
            } else if (isUnseen()) {
                ++newScreensSinceMove_;
                lookNow(true);
            }
            return;
        case Moment::Frame:
            if (std::lround(rig_.now() * 60) % kFramesBetweenChecks != 0) return;
            sample();
            if (isDue_ && hasComeToRest()) {
                lookNow(false);
            } else if ((!isDue_ || !isWaiting_) && showsANewScreen()) {
                ++newScreensSinceMove_;
                lookNow(true);
            }
            return;
        case Moment::Popup:
            return;
    }
}

void Rests::lookNow(bool isNewScreen) {
    // What a play shows on its way to its next rest leaves that rest to be looked at.
    if (!isNewScreen || isWaiting_) isDue_ = false;
    seen_.insert(flatten(lastBoxes_));
    if (takesTouchesNow()) ++looksWithTouches_;
    std::string moment = moves_ == 0 ? "at the start" : fmt::format("after move {}", moves_);
    if (isNewScreen) moment += ", a new screen";
    if (isNewScreen && !isWaiting_) moment += " while it shows";
    look_(moment, false, isWaiting_);
}

void Rests::sample() {
    const Rect window({}, winSize());
    std::vector<Rect> boxes;
    bool isBusy = false;
    bool isComingIn = false;  // something busy waits outside the window, as cards about to rise
    bool isTouchable = false;
    for (Node* node : nodesToReach()) {
        const Rect box = extentOf(*node);
        boxes.push_back(box);
        isTouchable = isTouchable || takesTouches(*node);
        bool isNodeBusy = false;
        for (const Node* up = node; up && !isNodeBusy; up = up->parent()) {
            isNodeBusy = up->actionCount() > 0;
        }
        isBusy = isBusy || isNodeBusy;
        isComingIn = isComingIn || (isNodeBusy && isEmpty(window.overlap(box)));
    }
    const bool hasMoved = boxes != std::exchange(lastBoxes_, boxes);
    if (hasMoved || isComingIn) sameSince_ = rig_.now();
    if (hasMoved || isBusy) stillSince_ = rig_.now();
    isWaiting_ = input().isEnabled() && (isTouchable || waitsWithoutTouches_);
}

bool Rests::hasComeToRest() const {
    return isWaiting_ &&
           (rig_.now() - stillSince_ >= kStillTime || rig_.now() - dueSince_ >= kLongestMove);
}

bool Rests::isUnseen() const {
    return isWaiting_ && newScreensSinceMove_ < kMostNewScreensBetweenMoves &&
           !seen_.contains(flatten(lastBoxes_));
}

bool Rests::showsANewScreen() const {
    // What the play shows without waiting, as a worked example, moves on in shorter steps.
    const Seconds settle = isWaiting_ ? kSettleTime : kStillTime;
    return newScreensSinceMove_ < kMostNewScreensBetweenMoves &&
           !seen_.contains(flatten(lastBoxes_)) && rig_.now() - sameSince_ >= settle;
}

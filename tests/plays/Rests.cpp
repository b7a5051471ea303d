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
constexpr int kFramesPerSecond = 60;
constexpr int kFramesBetweenChecks = 6;
// How long a screen on the way to a rest is drawn alike to stand still, longer than a page that
// has turned away waits to be taken off; and how many frames are drawn to find it.
constexpr Seconds kStillFrameTime = 0.3f;
constexpr int kMostFramesBetweenMoves = 12;
// Stands in a layout for each piece to see that is shown, wherever it lies.
const Rect kPieceToSee{{-1, -1}, {0, 0}};

long frameAt(double time) {
    return std::lround(time * kFramesPerSecond);
}

bool isPopupUp() {
    return closingPopup() != nullptr;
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
      firstFrame_(frameAt(rig.now())) {
    rig_.setWatcher([this](Moment moment) { note(moment); });
}

Rests::~Rests() {
    rig_.setWatcher({});
}

void Rests::note(Moment moment) {
    if (moment == Moment::Popup) {
        // The popup's own button is not the play's: a play that took touches only there took none.
        ++looksWithThePopup_;
        look_("with the popup up", true, Standing::Waiting);
        return;
    }
    if (!rig_.isPlaying() || isPopupUp()) return;
    switch (moment) {
        case Moment::Lifted:
            ++moves_;
            isDue_ = true;
            newScreensSinceMove_ = 0;
            dueSince_ = stillSince_ = sameSince_ = frame();
            framesSinceMove_ = 0;
            piecesAtMove_ = piecesShown_;
            lastFrame_.clear();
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
            if (frame() % kFramesBetweenChecks != 0) return;
            sample();
            if (isDue_ && hasComeToRest()) {
                lookNow(false);
            } else if (isDue_ && isWaiting_ ? standsStillOnItsWay() : showsANewScreen()) {
                ++newScreensSinceMove_;
                lookNow(true);
            }
            return;
        case Moment::Popup:
            return;
    }
}

void Rests::lookNow(bool isNewScreen) {
    // What a play shows on its way to its next rest, as a wrong answer's card that stands for a
    // while before it leaves, leaves that rest to be looked at, and is not yet waited at: what is
    // see-through there is on its way in or out.
    const bool isOnItsWay = isNewScreen && isDue_ && isWaiting_;
    if (!isNewScreen) isDue_ = false;
    seen_.insert(flatten(lastBoxes_));
    ++looksBeforeThePopup_;
    if (takesTouchesNow()) ++looksWithTouches_;
    std::string moment = moves_ == 0 ? "at the start" : fmt::format("after move {}", moves_);
    if (isNewScreen) moment += ", a new screen";
    if (isNewScreen && !isWaiting_) moment += " while it shows";
    if (isOnItsWay) moment += " on the way to its rest";
    look_(moment, false,
          isOnItsWay   ? Standing::OnItsWay
          : isWaiting_ ? Standing::Waiting
                       : Standing::Showing);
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
    // A piece to see that comes or goes changes the screen, as a wrong answer's card that comes
    // down over the question does; one that only moves in place, as a fish that swims, does not.
    piecesShown_ = 0;
    for (Node* node : nodesToSee()) {
        if (isPieceToSee(*node) && !takesTouches(*node)) {
            boxes.push_back(kPieceToSee);
            ++piecesShown_;
        }
    }
    const bool hasMoved = boxes != std::exchange(lastBoxes_, boxes);
    if (hasMoved) lastFrame_.clear();
    if (hasMoved || isComingIn) sameSince_ = frame();
    if (hasMoved || isBusy) stillSince_ = frame();
    const bool wasWaiting =
        std::exchange(isWaiting_, input().isEnabled() && (isTouchable || waitsWithoutTouches_));
    if (isWaiting_ && !wasWaiting) waitingSince_ = frame();
}

long Rests::frame() const {
    return frameAt(rig_.now()) - firstFrame_;
}

bool Rests::hasLasted(long since, Seconds time) const {
    return frame() - since >= frameAt(time);
}

bool Rests::hasComeToRest() const {
    return isWaiting_ &&
           (hasLasted(stillSince_, kStillTime) ||
            (hasLasted(dueSince_, kLongestMove) && hasLasted(waitingSince_, kSettleTime)));
}

bool Rests::isUnseen() const {
    return isWaiting_ && newScreensSinceMove_ < kMostNewScreensBetweenMoves &&
           !seen_.contains(flatten(lastBoxes_));
}

// Whether a screen that a move shows on its way to its rest, with more pieces to see than before
// the move and not looked at before, stands still though something of it is busy: drawn alike for
// a while, as a wrong answer's card that waits before it leaves, and not as a page that turns over
// in place.
bool Rests::standsStillOnItsWay() {
    const bool isCandidate =
        piecesShown_ > piecesAtMove_ && newScreensSinceMove_ < kMostNewScreensBetweenMoves &&
        framesSinceMove_ < kMostFramesBetweenMoves && !seen_.contains(flatten(lastBoxes_)) &&
        hasLasted(sameSince_, kStillTime);
    if (!isCandidate) return false;
    ++framesSinceMove_;
    std::vector<Color> pixels = rig_.screenshot().pixels;
    if (pixels != lastFrame_) {
        lastFrame_ = std::move(pixels);
        sameFrameSince_ = frame();
        return false;
    }
    return hasLasted(sameFrameSince_, kStillFrameTime);
}

bool Rests::showsANewScreen() const {
    // What the play shows without waiting, as a worked example, moves on in shorter steps.
    const Seconds settle = isWaiting_ ? kSettleTime : kStillTime;
    return newScreensSinceMove_ < kMostNewScreensBetweenMoves &&
           !seen_.contains(flatten(lastBoxes_)) && hasLasted(sameSince_, settle);
}

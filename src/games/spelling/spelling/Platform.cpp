/*
 * Draws the bar with one hole and one shadow for each entry of Letters, and rebuilds them when the
 * list changes. Hole, shadow and resting ball share one x, worked out by
 * positionForSlotInLocalSpace. Moves and fades are passed on through Position and Opacity, which
 * lets the balls ride along without being children.
 */
#include "games/spelling/spelling/Platform.h"

#include "engine/Actions.h"
#include "games/spelling/spelling/AnswerBall.h"
#include "games/spelling/spelling/Layout.h"
#include "games/spelling/spelling/MainDepot.h"

namespace zavedorovu::spelling {
namespace {

constexpr char kPlatformPicture[] = "/Platform/Spelling_platform.png";
constexpr char kHolePicture[] = "/Platform/Spelling_platform_hole.png";
constexpr char kShadowPicture[] = "/Platform/Spelling_platform_hole_shadow.png";

constexpr Size kSize{2502, 230};
constexpr float kHoleY = 167;
constexpr float kBallGap = 40;
constexpr float kBallFootY = 150;

constexpr Vec2 kRisenPlace = kGameSize.at(Anchor::MiddleBottom);
// Three heights down is 690, which leaves room for the balls that stand on top to sink out of
// sight with it.
constexpr Vec2 kSunkPlace = kRisenPlace - Vec2{0, 3 * kSize.height};
constexpr Seconds kRideTime = 0.4f;

}  // namespace

void Platform::init(BallSize size) {
    size_ = size;
    clearInternals();
    refreshChildNodes();
}

void Platform::clearInternals() {
    setContentSize(kSize);
    setCascadeOpacity(true);
    Letters.callback = [this](const LetterList&) { refreshChildNodes(); };
}

void Platform::refreshChildNodes() {
    removeAllChildren();
    Shadows.clear();
    add(Sprite::create(MainDepot().asset(kPlatformPicture)), {.at = middle()});
    for (size_t hole = 0; hole < size(); ++hole) addAtHole(hole, kHolePicture);
    // A second pass, so that the shadows are added after all the holes. They are stored in hole
    // order, which lets the ID of a ball serve as the index.
    for (size_t hole = 0; hole < size(); ++hole) Shadows.push_back(addAtHole(hole, kShadowPicture));
}

Sprite* Platform::addAtHole(size_t index, const char* picture) {
    return add(Sprite::create(MainDepot().asset(picture)),
               {.at = {positionForSlotInLocalSpace(index).x, kHoleY}});
}

Vec2 Platform::positionForSlotInLocalSpace(size_t index) const {
    const Size ball = AnswerBall::defaultSizeForPassiveBall(size_);
    // With three holes, the places are one pitch left of the middle, the middle, and one pitch
    // right of it. The y is that of the ball's centre, half its height above its foot.
    return {placeInRow(*this, index, size(), ball.width + kBallGap), kBallFootY + ball.height / 2};
}

Vec2 Platform::positionForSlotInWorldSpace(size_t index) const {
    // Holds only for where the platform is now, so it must be asked again after a move.
    return toWorld(positionForSlotInLocalSpace(index));
}

void Platform::hideShadowForBallID(size_t index) const {
    if (index < Shadows.size()) Shadows[index]->setVisible(false);
}

void Platform::showShadowForBallID(size_t index) const {
    if (index >= Shadows.size()) return;
    Shadows[index]->run(sequence(wait(AnswerBall::kReturnTime), show()));
}

void Platform::setPosition(Vec2 position) {
    Node::setPosition(position);
    // Must follow the move itself: a listener may ask for positionForSlotInWorldSpace, and would
    // otherwise get the place before this step.
    Position.update(position);
}

void Platform::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // Passes on the value read back from the node, not the argument.
    Opacity.update(std::uint8_t(this->opacity()));
}

Action Platform::actionForEnter2(std::function<void()> callback) const {
    // Jumps to the sunk place unseen, wherever the platform was added, and only then rises.
    return sequence(together(place(kSunkPlace), fadeOut(0)),
                    together(moveTo(kRideTime, kRisenPlace), fadeIn(kRideTime)),
                    std::move(callback));
}

Action Platform::actionForExit(std::function<void()> callback) const {
    return sequence(together(moveTo(kRideTime, kSunkPlace), fadeOut(kRideTime)),
                    std::move(callback));
}

}  // namespace zavedorovu::spelling

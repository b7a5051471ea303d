/*
 * Works out where a walker is at a given time by replaying its path with a new mover, and shows
 * that pose on a node. WalkIn counts back from the arrival, and WalkOut counts on from the
 * departure.
 */
#include "games/counting/countfield/Walk.h"

#include "engine/Node.h"
#include "games/counting/countfield/CircleAndStraight.h"

namespace zavedorovu::countfield {
namespace {

constexpr int kStepsOfAReplay = 25;

}  // namespace

Pose Walk::poseAfter(Seconds time) const {
    CircleAndStraight mover(walkSpeed, turnSpeed);
    mover.setWalk(from, to);
    mover.scale.update(scale);
    for (int step = 0; step < kStepsOfAReplay; ++step) mover.update(time / kStepsOfAReplay);
    return mover.pose();
}

// Replays the reversed walk from `to` and turns the result around again, so at time 0 the walker
// stands on `to`.
Pose Walk::poseBefore(Seconds time) const {
    Walk backwards = *this;
    backwards.from = to.turnedAround();
    backwards.to = from.turnedAround();
    return backwards.poseAfter(time).turnedAround();
}

Pose poseOf(const Node& node) {
    return Pose::shownAs(node.position(), node.rotation());
}

void showPose(Node& node, const Pose& pose) {
    node.apply({.at = pose.position, .rotation = pose.rotation()});
}

void WalkIn::update(Node& node, float t) {
    showPose(node, walk_.poseBefore((1 - t) * walk_.duration));
}

void WalkOut::update(Node& node, float t) {
    showPose(node, walk_.poseAfter(t * walk_.duration));
}

}  // namespace zavedorovu::countfield

// What fingers do. Every step of a finger takes one frame.
#include <fmt/format.h>

#include "engine/Input.h"
#include "engine/Stage.h"
#include "rig/Rig.h"

namespace {

constexpr int kDragFrames = 12;
constexpr int kMonkeyFingers = 5;
constexpr int kAlertButtons = 3;

Vec2 middleOf(const Node& node) {
    return node.toWorld(node.middle());
}

class Monkey {
public:
    Monkey(Rig& rig, std::mt19937& random) : rig_(rig), random_(random) {}

    // Each share of the thousand rolls is the gap between two limits: 300 for a tap, 100 for a
    // drag, 140 for a press, and the last 6 (994 to 999) for a trip to the background that lasts
    // one frame. The finger is drawn before the roll even where it goes unused.
    void act() {
        const int finger = below(kMonkeyFingers);
        const int roll = below(1000);
        if (roll < 300) return rig_.tap(somewhere());
        if (roll < 400) return dragSomething();
        if (roll < 540) return rig_.down(finger, somewhere());
        if (roll < 700) return rig_.move(finger, somewhere());
        if (roll < 860) return rig_.up(finger);
        if (roll < 900) return rig_.cancel(finger);
        if (roll < 970) return rig_.wait(below(10) / 10.0f);
        // The button codes count downwards from the first, so subtracting 0, 1 or 2 picks one of
        // three.
        if (roll < 990)
            return rig_.host().closeAlert(AlertRequest::kFirstButton - below(kAlertButtons));
        if (roll < 994) return rig_.back();
        rig_.background();
        rig_.step();
        rig_.foreground();
    }

private:
    int below(int limit) { return int(random_() % limit); }

    void dragSomething() {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and one seed must give one gesture.
        const Vec2 from = somewhere();
        rig_.drag(from, somewhere());
    }

    // Mostly on something, as a child's finger is.
    Vec2 somewhere() {
        const Size window = winSize();
        const Vec2 anywhere{below(window.width), below(window.height)};
        const std::vector<Node*> nodes = visibleNodes();
        // The empty check must come first: below(0) would divide by zero.
        if (nodes.empty() || below(4) == 0) return anywhere;
        const Vec2 point = middleOf(*nodes[below(nodes.size())]);
        // A visible node may have its middle outside the window, where down() would throw.
        return Rect({}, window).contains(point) ? point : anywhere;
    }

    Rig& rig_;
    std::mt19937& random_;
};

}  // namespace

void Rig::down(int finger, Vec2 point) {
    // Checked before anything changes, so a refused touch leaves fingers_ as it was.
    if (!Rect({}, winSize()).contains(point)) {
        throw Stuck(fmt::format("no finger can reach ({}, {})", point.x, point.y));
    }
    if (fingers_.empty()) tell(Moment::Touching);
    fingers_[finger] = point;
    act([&] { input().touch(TouchPhase::Began, finger, point); });
    step();
}

void Rig::move(int finger, Vec2 point) {
    // A finger that is not down sends nothing, yet the frame still passes.
    if (fingers_.contains(finger)) {
        fingers_[finger] = point;
        act([&] { input().touch(TouchPhase::Moved, finger, point); });
    }
    step();
}

void Rig::up(int finger) {
    // Extracting forgets the finger and keeps its last point, which is where the touch ends. For a
    // finger that is not down the handle is empty and no touch is sent.
    if (const auto held = fingers_.extract(finger)) {
        act([&] { input().touch(TouchPhase::Ended, finger, held.mapped()); });
        ++liftedFingers_;
    }
    step();
    if (fingers_.empty()) tell(Moment::Lifted);
}

void Rig::cancel(int finger) {
    if (const auto held = fingers_.extract(finger)) {
        act([&] { input().touch(TouchPhase::Cancelled, finger, held.mapped()); });
        ++liftedFingers_;
    }
    step();
    if (fingers_.empty()) tell(Moment::Lifted);
}

void Rig::tap(Vec2 point) {
    trace({point});
}

void Rig::tap(const Node* node) {
    if (!node) throw Stuck("what was to be tapped is not on screen in " + sceneName());
    tap(middleOf(*node));
}

// Both ends count, so the path has 13 points: from x = 0 to x = 120 it goes 0, 10, 20 and on to
// 120. With the lift that takes 14 frames.
void Rig::drag(Vec2 from, Vec2 to) {
    std::vector<Vec2> path;
    for (int frame = 0; frame <= kDragFrames; ++frame) {
        path.push_back(from.lerp(to, float(frame) / kDragFrames));
    }
    trace(path);
}

void Rig::drag(const Node& node, const Node& target) {
    drag(middleOf(node), middleOf(target));
}

// A path of one point is a tap of two frames; an empty one throws at at(0).
void Rig::trace(const std::vector<Vec2>& path) {
    down(0, path.at(0));
    for (std::size_t i = 1; i < path.size(); ++i) move(0, path[i]);
    up(0);
}

void Rig::back() {
    act([] {
        input().keyDown(Key::Back);
        input().keyUp(Key::Back);
    });
    step();
}

void Rig::type(const std::string& text) {
    act([&] { input().typeText(text); });
    step();
}

void Rig::liftAllFingers() {
    while (!fingers_.empty()) up(fingers_.begin()->first);
}

void Rig::monkey(Seconds time, const std::function<bool()>& until) {
    Monkey monkey(*this, monkeyRandom_);
    for (const double end = now() + time; now() < end && !(until && until());) monkey.act();
    // Presses among the random acts may have left fingers down, and the next gesture should start
    // with none.
    liftAllFingers();
}

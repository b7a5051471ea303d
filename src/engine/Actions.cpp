// The actions that change one node. Those made of other actions are in CompoundActions.cpp.
#include "engine/Actions.h"

#include <cmath>

#include "engine/Node.h"

namespace {

// Most actions are a function that looks at the node as they start and answers their update.
class Change : public TimedStep<Change> {
public:
    using Update = std::function<void(Node&, float t)>;
    using Plan = std::function<Update(const Node&)>;

    // The duration is spread over t from 0 to 1 by TimedStep; the plan is all that tells one
    // action from another.
    Change(Seconds duration, Plan plan) : TimedStep(duration), plan_(std::move(plan)) {}

private:
    // The plan reads the node when the step begins, not when the action is built, so a relative
    // change starts from whatever state the node is in by then.
    void start(Node& node) override { update_ = plan_(node); }
    // This is empty until start() has run, and calling an empty std::function throws, so begin()
    // must come before the first seek().
    void update(Node& node, float t) override { update_(node, t); }

    Plan plan_;
    Update update_;
};

// Exact at both ends.
template <class Value>
Value between(Value from, Value to, float t) {
    // Writing from + (to - from) * t could miss `to` by a rounding error at t = 1. An easing may
    // overshoot: from 0 to 10, t = 1.1 gives about 11.
    return from * (1 - t) + to * t;
}

int byteBetween(int from, int to, float t) {
    // The clamp catches overshooting easings: from 0 to 255, t = 1.1 gives about 280, which
    // becomes 255.
    return std::clamp(int(std::lround(between<float>(from, to, t))), 0, 255);
}

using Path = std::function<Vec2(float t)>;

// Takes a node along a path, carried by whatever else moves the node meanwhile.
Action travel(Seconds duration, std::function<Path(Vec2 start)> pathFrom) {
    return Change(duration, [pathFrom = std::move(pathFrom)](const Node& node) {
        return [path = pathFrom(node.position()), last = node.position(), carried = Vec2{}](
                   Node& node, float t) mutable {
            // Whatever moved the node since this action last placed it is kept as an offset. If it
            // was left at (10, 0) and is now at (10, 5), `carried` grows by (0, 5), and a path
            // that says (12, 0) puts it at (12, 5). This is how simultaneous moves add up, and why
            // a moveTo() can end away from its target when something else moves the node too.
            carried += node.position() - last;
            last = path(t) + carried;
            node.setPosition(last);
        };
    });
}

Path jumpPath(Vec2 from, Vec2 to, float height, int jumps) {
    return [=](float t) {
        // Each jump is a parabola over its own phase: 4 * phase * (1 - phase) is 0 at both ends
        // and 1 in the middle. With two jumps, t = 0.25 is the first peak and t = 0.5 the landing
        // between them. At t = 1 the phase wraps to 0, so the node ends exactly on `to`.
        const float phase = std::fmod(t * jumps, 1.0f);
        return between(from, to, t) + Vec2{0, height * 4 * phase * (1 - phase)};
    };
}

Path bezierPath(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    return [=](float t) {
        const float s = 1 - t;
        // The weights add up to 1, and at either end only that end's point counts. The control
        // points pull the curve without lying on it in general.
        return from * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) +
               to * (t * t * t);
    };
}

Action rescale(Seconds duration, std::function<Vec2(Vec2 start)> target) {
    // Unlike travel(), this writes the scale outright, so of two rescalings running on one node
    // the later write in a frame wins.
    return Change(duration, [target = std::move(target)](const Node& node) {
        const Vec2 from{node.scaleX(), node.scaleY()};
        return [from, to = target(from)](Node& node, float t) {
            const Vec2 scale = between(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

// The angle that looks like `from` and is at most half a turn from `to`.
float nearestAngle(float from, float to) {
    const float turn = to - from;
    // From 350 to 10 the turn is -340, whose remainder is 20, so the start becomes -10 and the
    // node turns 20 degrees forward. The end stays exactly `to`; only the start is shifted by
    // whole turns.
    return std::abs(turn) <= 180 ? from : to - std::remainder(turn, 360.0f);
}

Change::Update turn(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(between(from, to, t)); };
}

Change::Update turn(Vec3 from, Vec3 to) {
    return [=](Node& node, float t) { node.setRotation3D(between(from, to, t)); };
}

}  // namespace

Action moveTo(Seconds duration, Vec2 position) {
    // With no height the jump is a straight line, so plain moves share the carrying done in
    // travel().
    return jumpTo(duration, position, 0);
}

Action moveBy(Seconds duration, Vec2 offset) {
    return jumpBy(duration, offset, 0);
}

Action jumpTo(Seconds duration, Vec2 position, float height, int jumps) {
    return travel(duration, [=](Vec2 start) { return jumpPath(start, position, height, jumps); });
}

Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps) {
    return travel(duration,
                  [=](Vec2 start) { return jumpPath(start, start + offset, height, jumps); });
}

Action bezierTo(Seconds duration, Vec2 control1, Vec2 control2, Vec2 position) {
    // The control points are positions like the target, not offsets from the start.
    return travel(duration,
                  [=](Vec2 start) { return bezierPath(start, control1, control2, position); });
}

Action scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(Seconds duration, float scaleX, float scaleY) {
    return rescale(duration, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

Action scaleBy(Seconds duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action scaleBy(Seconds duration, float factorX, float factorY) {
    return rescale(duration, [=](Vec2 start) {
        return Vec2{start.x * factorX, start.y * factorY};
    });
}

Action rotateTo(Seconds duration, float degrees) {
    return Change(duration, [=](const Node& node) {
        return turn(nearestAngle(node.rotation(), degrees), degrees);
    });
}

Action rotateBy(Seconds duration, float degrees) {
    return Change(duration, [=](const Node& node) {
        // The angle is not shortened here, so 720 makes two full turns.
        return turn(node.rotation(), node.rotation() + degrees);
    });
}

Action rotateTo(Seconds duration, Vec3 degrees) {
    return Change(duration, [=](const Node& node) {
        const Vec3 from = node.rotation3D();
        // Each axis takes its own shorter way round, independently of the others.
        return turn({nearestAngle(from.x, degrees.x), nearestAngle(from.y, degrees.y),
                     nearestAngle(from.z, degrees.z)},
                    degrees);
    });
}

Action rotateBy(Seconds duration, Vec3 degrees) {
    return Change(duration, [=](const Node& node) {
        return turn(node.rotation3D(), node.rotation3D() + degrees);
    });
}

Action skewTo(Seconds duration, Vec2 degrees) {
    return Change(duration, [=](const Node& node) {
        return [=, from = node.skew()](Node& node, float t) {
            node.setSkew(between(from, degrees, t));
        };
    });
}

Action fadeTo(Seconds duration, int opacity) {
    return Change(duration, [=](const Node& node) {
        return [=, from = node.opacity()](Node& node, float t) {
            node.setOpacity(byteBetween(from, opacity, t));
        };
    });
}

Action fadeIn(Seconds duration) {
    // The fade starts from the present opacity, so a node that is already opaque shows no change.
    return fadeTo(duration, kOpaque);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action tintTo(Seconds duration, Color color) {
    return Change(duration, [=](const Node& node) {
        return [=, from = node.color()](Node& node, float t) {
            node.setColor({byteBetween(from.r, color.r, t), byteBetween(from.g, color.g, t),
                           byteBetween(from.b, color.b, t)});
        };
    });
}

Action blink(Seconds duration, int times) {
    return Change(duration, [=](const Node& node) {
        return [=, wasVisible = node.isVisible()](Node& node, float t) {
            // Each cycle hides the node in its first half and shows it in the second. At t = 1 a
            // whole number of cycles would leave it hidden, hence the explicit return to the
            // earlier visibility.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * times, 1.0f) > 0.5f);
        };
    });
}

Action tween(Seconds duration, float from, float to, std::function<void(float)> onValue) {
    return Change(duration, [=](const Node&) {
        // The last value is exactly `to`, because the last t is exactly 1.
        return [=](Node&, float t) { onValue(between(from, to, t)); };
    });
}

Action pauseFor(Seconds duration) {
    // The update does nothing but must exist, since it is called in every frame.
    return Change(duration, [](const Node&) { return [](Node&, float) {}; });
}

Action place(Vec2 position) {
    // A move running alongside takes this as outside movement and carries it on.
    return withNode([=](Node& node) { node.setPosition(position); });
}

Action show() {
    return withNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return withNode([](Node& node) { node.setVisible(false); });
}

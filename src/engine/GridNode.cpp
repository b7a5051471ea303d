#include "engine/GridNode.h"

#include <numbers>

#include "engine/Painter.h"
#include "engine/Scene.h"

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kRollRadiusInHeights = 0.08f;
constexpr float kFirstSlant = kHalfTurn / 5;  // of the crease; it ends upright
constexpr float kOvershootInRadii = 1.5f;     // takes the roll itself out of sight

// The page is rolled over a cylinder that travels from the lower right corner to the left.
Painter::Warp rolled(float turn, Size window) {
    const float radius = window.height * kRollRadiusInHeights;
    const float slant = kFirstSlant * (1 - turn);
    const Vec2 outward{std::cos(slant), -std::sin(slant)};
    const Vec2 crease{std::lerp(window.width, -radius * kOvershootInRadii, turn), 0};

    return [=](Vec2 point) {
        const float beyond = (point - crease).dot(outward);
        if (beyond <= 0) return Vec3(point.x, point.y, 0);

        const float angle = std::min(beyond / radius, kHalfTurn);
        const float lyingOnTop = beyond - angle * radius;
        const Vec2 moved = point + outward * (radius * std::sin(angle) - lyingOnTop - beyond);
        return Vec3(moved.x, moved.y, radius * (1 - std::cos(angle)));
    };
}

// The page is wound onto a roll that travels from its lower right corner to just beyond its left
// edge, the whole page on the roll by the end.
Painter::Warp rolledUp(float turn, Rect page) {
    const float radius = page.size.height * kRollRadiusInHeights;
    const float slant = kFirstSlant * (1 - turn);
    const Vec2 outward{std::cos(slant), -std::sin(slant)};
    const Vec2 crease{std::lerp(page.maxX(), page.minX() - radius * kOvershootInRadii, turn),
                      page.minY()};

    return [=](Vec2 point) {
        const float beyond = (point - crease).dot(outward);
        if (beyond <= 0) return Vec3(point.x, point.y, 0);

        const float angle = beyond / radius;
        const Vec2 moved = point + outward * (radius * std::sin(angle) - beyond);
        return Vec3(moved.x, moved.y, radius * (1 - std::cos(angle)));
    };
}

class PageTurn : public TimedStep<PageTurn> {
public:
    using TimedStep::TimedStep;

private:
    void update(Node& node, float t) override {
        if (auto* page = dynamic_cast<GridNode*>(&node)) page->setTurn(t);
    }
};

}  // namespace

void GridNode::beforePaint(Painter& painter) const {
    if (turn_ > 0) painter.beginSheet();
}

void GridNode::afterPaint(Painter& painter) const {
    if (turn_ <= 0) return;
    painter.endSheet(rollsUpWithin_ ? rolledUp(turn_, worldBox()) : rolled(turn_, winSize()));
}

Action pageTurn(Seconds duration) {
    return PageTurn(duration);
}

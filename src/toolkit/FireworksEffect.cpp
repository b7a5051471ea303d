#include "toolkit/FireworksEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Angles.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "engine/Stage.h"

namespace {

struct Colors {
    Color start;
    Color end;
};
constexpr Colors kPresets[] = {
    {{255, 255, 255}, {142, 63, 152}},
    {{255, 187, 31}, {241, 86, 68}},
    {{0, 162, 202}, {61, 99, 175}},
    {{214, 224, 59}, {43, 179, 75}},
};
constexpr int kPresetCount = std::size(kPresets);

constexpr float kMargin = 200;
constexpr int kQuarters = 4;
constexpr int kFewestRaysInQuarter = 3;
constexpr int kMostRaysInQuarter = 5;
constexpr int kSlowestStart = 1800;
constexpr int kFastestStart = 2800;
constexpr float kWeakestBraking = 1.9f;  // start speeds lost per second
constexpr float kStrongestBraking = 2.1f;
constexpr float kRayRadius = 6;
// How far a ray's drawing reaches beyond its line: its round ends are drawn on squares.
constexpr float kRayRim = kRayRadius * 1.4143f;
constexpr float kLongestTail = 70;
constexpr Seconds kTailTime = 0.1f;
// A burst laid behind what a child reads fades as its rays slow and is gone once they have slowed
// to this share of their speed, a fifth of a second on, before they come to short dashes that
// would still stand about the equation when the child takes the next card; and its rays end this
// far short of what they keep clear of, where a ring of dashes about a slot would read as its own.
constexpr float kFadedAt = 0.62f;
constexpr float kClearance = 40;

constexpr Color kMissTint{255, 0, 0, 64};
constexpr Vec2 kShake{FireworksEffect::kMissSwing, 0};
constexpr Seconds kShakeTime = 0.06f;
constexpr float kShakeRate = 2;

Color mix(Color from, Color to, float t) {
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// A point of the upper left or right quarter of `area`, kMargin from its outer edges, and above
// `floor` where that leaves room.
Vec2 burstPoint(Size area, bool right, float floor = 0) {
    const Size half = area / 2;
    const float top = area.height - kMargin;
    const float bottom = floor < top ? std::max(half.height, floor) : half.height;
    return randomPointIn(
        {{right ? half.width : kMargin, bottom}, {half.width - kMargin, top - bottom}});
}

// How far a ray from the middle goes in `direction` before its rim touches one of `areas`.
float reachOf(Vec2 direction, const std::vector<Rect>& areas) {
    float reach = std::numeric_limits<float>::infinity();
    for (const Rect& area : areas) {
        // Where the ray is within the area's span on each axis; it enters where both hold.
        float enters = 0;
        float leaves = std::numeric_limits<float>::infinity();
        const auto within = [&](float along, float low, float high) {
            if (std::abs(along) < 1e-6f) {
                if (low > 0 || high < 0) leaves = -1;
                return;
            }
            const float first = low / along, second = high / along;
            enters = std::max(enters, std::min(first, second));
            leaves = std::min(leaves, std::max(first, second));
        };
        within(direction.x, area.minX() - kRayRim, area.maxX() + kRayRim);
        within(direction.y, area.minY() - kRayRim, area.maxY() + kRayRim);
        if (enters <= leaves) reach = std::min(reach, enters);
    }
    return reach;
}

}  // namespace

// Each point is drawn just before its burst starts, which draws its own values.
void FireworksEffect::fire() {
    for (const bool right : {false, true}) fire(burstPoint(winSize(), right));
}

void FireworksEffect::fire(Vec2 position) {
    stage().runningScene()->add(create<FireworksEffect>(), {.at = position})->start();
}

void FireworksEffect::fireBehind(Node& parent, int z, const std::vector<Rect>& keepClear) {
    float floor = 0;
    for (const Rect& area : keepClear) floor = std::max(floor, area.maxY() + kLongestTail);
    for (const bool right : {false, true}) {
        const Vec2 at = burstPoint(parent.contentSize(), right, floor);
        FireworksEffect* burst = parent.add(create<FireworksEffect>(), {.at = at, .z = z});
        burst->fades_ = true;
        for (const Rect& area : keepClear)
            burst->keepClear_.push_back(Rect{area.origin - at, area.size}.grown(kClearance));
        burst->start();
    }
}

void FireworksEffect::miss() {
    Scene* scene = stage().runningScene();
    const Size cover = winSize() + Size{kShake.x, kShake.y} * 2;
    Node* tint = scene->add(ColorLayer::create(kMissTint, cover), {.at = -kShake});
    tint->setName(kMissTintName);
    const Action swing = easeOut(moveBy(kShakeTime, kShake), kShakeRate);
    scene->run(sequence(swing, easeInOut(moveBy(2 * kShakeTime, -2 * kShake), kShakeRate), swing,
                        [tint = Ref(tint)] { tint->removeFromParent(); }));
}

void FireworksEffect::preset(int number) {
    rays_ = randomInt(kFewestRaysInQuarter, kMostRaysInQuarter) * kQuarters;
    startSpeed_ = randomInt(kSlowestStart, kFastestStart);
    acceleration_ = -startSpeed_ * randomFloat(kWeakestBraking, kStrongestBraking);
    if (number >= 0 && number < kPresetCount) colors_ = number;
}

void FireworksEffect::start() {
    stop();
    preset(randomInt(0, kPresetCount - 1));
    speed_ = startSpeed_;
    radius_ = 0;
    everyFrame([this](Seconds frameTime) { update(frameTime); });
}

void FireworksEffect::stop() {
    canvas_->clear();
    cancelAllTimers();
}

void FireworksEffect::update(Seconds frameTime) {
    canvas_->clear();
    speed_ += acceleration_ * frameTime;
    if (speed_ < 0 || (fades_ && speed_ <= kFadedAt * startSpeed_)) {
        stop();
        return removeFromParent();
    }
    radius_ += speed_ * frameTime;
    for (int ray = 0; ray < rays_; ++ray) {
        const float angle = ray * kFullTurn / rays_;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        drawRay(direction, reachOf(direction, keepClear_), currentColor());
    }
}

// A ray that has reached what it keeps clear of stops there, and its tail catches up with it.
void FireworksEffect::drawRay(Vec2 direction, float reach, Color color) {
    const float head = std::min(radius_, reach);
    const float tail = std::max(radius_ - std::min(speed_ * kTailTime, kLongestTail), 0.0f);
    if (tail >= head) return;
    canvas_->drawSegment(direction * tail, direction * head, kRayRadius, color);
}

// The rays keep their first colour until they have lost half their speed.
Color FireworksEffect::currentColor() const {
    const Colors& colors = kPresets[colors_];
    Color color = mix(colors.end, colors.start, std::min(2 * speed_ / startSpeed_, 1.0f));
    if (fades_) {
        const float left =
            std::clamp((speed_ / startSpeed_ - kFadedAt) / (1 - kFadedAt), 0.0f, 1.0f);
        color.a = std::uint8_t(std::lround(kOpaque * left));
    }
    return color;
}

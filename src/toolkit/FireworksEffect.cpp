#include "toolkit/FireworksEffect.h"

#include <algorithm>
#include <cmath>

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
constexpr float kLongestTail = 70;
constexpr Seconds kTailTime = 0.1f;

constexpr Color kMissTint{255, 0, 0, 64};
constexpr Vec2 kShake{FireworksEffect::kMissSwing, 0};
constexpr Seconds kShakeTime = 0.06f;
constexpr float kShakeRate = 2;

Color mix(Color from, Color to, float t) {
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// A point of the upper left or right quarter of `area`, kMargin from its outer edges.
Vec2 burstPoint(Size area, bool right) {
    const Size half = area / 2;
    const Size range = half - Size{kMargin, kMargin};
    return randomPointIn({{right ? half.width : kMargin, half.height}, range});
}

}  // namespace

// Each point is drawn just before its burst starts, which draws its own values.
void FireworksEffect::fire() {
    for (const bool right : {false, true}) fire(burstPoint(winSize(), right));
}

void FireworksEffect::fire(Vec2 position) {
    stage().runningScene()->add(create<FireworksEffect>(), {.at = position})->start();
}

void FireworksEffect::fireBehind(Node& parent, int z) {
    for (const bool right : {false, true}) {
        FireworksEffect* burst = parent.add(
            create<FireworksEffect>(), {.at = burstPoint(parent.contentSize(), right), .z = z});
        burst->fades_ = true;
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
    if (speed_ < 0) {
        stop();
        return removeFromParent();
    }
    radius_ += speed_ * frameTime;
    for (int ray = 0; ray < rays_; ++ray) {
        const float angle = ray * kFullTurn / rays_;
        drawRay({std::cos(angle), std::sin(angle)}, currentColor());
    }
}

void FireworksEffect::drawRay(Vec2 direction, Color color) {
    const float tail = std::max(radius_ - std::min(speed_ * kTailTime, kLongestTail), 0.0f);
    canvas_->drawSegment(direction * tail, direction * radius_, kRayRadius, color);
}

// The rays keep their first colour until they have lost half their speed.
Color FireworksEffect::currentColor() const {
    const Colors& colors = kPresets[colors_];
    Color color = mix(colors.end, colors.start, std::min(2 * speed_ / startSpeed_, 1.0f));
    if (fades_) {
        // Faint long before the rays come to rest, as short dashes.
        const float left = std::clamp(speed_ / startSpeed_, 0.0f, 1.0f);
        color.a = std::uint8_t(std::lround(kOpaque * left * left));
    }
    return color;
}

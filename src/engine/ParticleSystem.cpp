/*
 * Lets particles out in world units, moves them frame by frame and hands them to the painter as
 * copies of one picture. A keyed timer calls `advance`, which ages and moves what is out, drops
 * what has run out, then has `emit` add what is due. `born` carries the settings from the node's
 * space into the world's once, so later moves of the node leave those particles alone. `paint`
 * makes a matrix and a colour from each. The timer is cancelled once nothing is out and emission
 * has ended, so whatever starts emission again must call `wake`.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "base/Angles.h"
#include "base/Random.h"
#include "engine/Stage.h"

namespace {

constexpr float kCountingSlack = 1e-3f;  // so that rounding in the frame times loses no particle
constexpr float kRadiansPerDegree = kHalfTurn / 180;

// From value less variance to value plus variance: 90 with a variance of 10 gives 80 to 100. The
// result can be negative, so callers that need a floor clamp it themselves.
float drawn(const Spread<float>& spread) {
    return spread.value + spread.variance * randomFloat(-1, 1);
}

// Kept as floats because a slow fade moves less than one step a frame: 255 to 0 over ten seconds
// at 60 frames a second is 0.425 a frame, which whole numbers would lose.
std::array<float, 4> drawn(Color color, Color variance) {
    const auto channel = [](int value, int spread) {
        return std::clamp(float(value) + float(spread) * randomFloat(-1, 1), 0.0f, float(kOpaque));
    };
    return {channel(color.r, variance.r), channel(color.g, variance.g),
            channel(color.b, variance.b), channel(color.a, variance.a)};
}

Color toColor(const std::array<float, 4>& channels) {
    const auto byte = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 255.0f))); };
    return {byte(channels[0]), byte(channels[1]), byte(channels[2]), byte(channels[3])};
}

}  // namespace

Ref<ParticleSystem> ParticleSystem::create(std::string_view path) {
    const auto settings = emitterFile(path);
    return settings ? create(*settings) : nullptr;
}

Ref<ParticleSystem> ParticleSystem::createSnow() {
    return create(snowSettings());
}

// The picture is loaded before the system is made, so `frame_` is never null; `born` and `paint`
// rely on that without a check.
Ref<ParticleSystem> ParticleSystem::create(const EmitterSettings& settings) {
    auto picture = SpriteFrame::create(settings.picture);
    if (!picture) return nullptr;
    return ::create<ParticleSystem>(settings, std::move(picture));
}

ParticleSystem::ParticleSystem(const EmitterSettings& settings, Ref<SpriteFrame> picture)
    : settings_(settings), frame_(std::move(picture)) {
    setAnchor(Anchor::Middle);
    setTotalParticles(settings_.total);
    wake();
}

// With particles still out the timer must run on to finish them, and `advance` cancels it after
// the last. Forgetting the trail keeps a later restart from spreading particles along the way from
// the old place.
void ParticleSystem::stop() {
    emitting_ = false;
    hasTrail_ = false;
    if (particles_.empty()) cancelTimer(kStepKey);
}

void ParticleSystem::restart() {
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
    hasTrail_ = false;
    wake();
}

void ParticleSystem::reset() {
    particles_.clear();
    restart();
}

// Lowering the total removes nothing that is out; emission waits until enough have died to make
// room.
void ParticleSystem::setTotalParticles(int total) {
    settings_.total = std::clamp(total, 0, EmitterSettings::kMostParticles);
}

bool ParticleSystem::setPicture(std::string_view path) {
    auto picture = SpriteFrame::create(path);
    if (!picture) return false;
    // `paint` uses this one frame for the whole batch, so particles already out change picture
    // too, though they keep their width.
    frame_ = std::move(picture);
    settings_.picture = path;
    return true;
}

void ParticleSystem::onEnter() {
    // Leaving the stage with its parent may have cancelled the step: a system carried over to a
    // new parent goes on where it was.
    if (!isDone()) wake();
}

void ParticleSystem::wake() {
    everyFrame([this](Seconds frameTime) { advance(frameTime); }, kStepKey);
}

void ParticleSystem::advance(Seconds frameTime) {
    for (Particle& particle : particles_) {
        particle.left -= frameTime;
        const Vec2 away = (particle.position - particle.origin).normalized();
        const Vec2 pull = particle.gravity + away * particle.radialAcceleration +
                          away.perpendicular() * particle.tangentialAcceleration;
        // The velocity is updated before the position, so this frame's pull already counts in this
        // frame's move.
        particle.velocity += pull * frameTime;
        particle.position += particle.velocity * frameTime;
        particle.size = std::max(0.0f, particle.size + particle.sizeChange * frameTime);
        particle.spin += particle.spinChange * frameTime;
        for (int channel = 0; channel < 4; ++channel) {
            particle.color[channel] += particle.colorChange[channel] * frameTime;
        }
    }
    // Dropped before the emission below, so that the places they free can be filled in the same
    // frame.
    std::erase_if(particles_, [](const Particle& particle) { return particle.left <= 0; });

    if (emitting_) {
        const bool isBounded = settings_.duration >= 0;
        // Only the part of the frame within the duration counts: with 0.01 s left of it, a frame
        // of 0.016 s emits for 0.01 s. A negative duration has no end.
        const Seconds emitted =
            isBounded ? std::clamp(settings_.duration - elapsed_, 0.0f, frameTime) : frameTime;
        elapsed_ += frameTime;
        owed_ += settings_.emissionRate() * emitted;
        const int room = settings_.total - particleCount();
        // Fractions are carried over: at 1.5 a frame, one comes out and 0.5 stays owed, then two.
        // The slack lets 1.9995 count as 2, and the small debt below zero is carried too, so it
        // adds none in the long run. The room is negative after the total was lowered below what
        // is out, and the clamp needs an upper bound of at least zero.
        const int count = std::clamp(int(owed_ + kCountingSlack), 0, std::max(room, 0));
        owed_ -= float(count);
        if (count == room) owed_ = std::min(owed_, 1.0f);  // no rush of what was held back

        const Vec2 here = toWorld(middle());
        emit(count, hasTrail_ ? trailEnd_ : here, here);
        hasTrail_ = true;
        trailEnd_ = here;
        // Must come after the trail is set, since `stop` clears it.
        if (isBounded && elapsed_ >= settings_.duration) stop();
    }
    if (isDone()) cancelTimer(kStepKey);
}

// Those let out within one frame are spread along the way that the system went in it.
void ParticleSystem::emit(int count, Vec2 from, Vec2 to) {
    if (count <= 0) return;
    const glm::mat4& world = worldTransform();
    // The linear part alone, column by column: `from` and `to` are already places in the world,
    // and directions must not be shifted.
    const glm::mat2 toWorld{world[0].x, world[0].y, world[1].x, world[1].y};
    // One factor for lengths that have no direction: a node scaled 2 by 8 has a determinant of 16,
    // which gives 4.
    const float scale = std::sqrt(std::abs(glm::determinant(toWorld)));
    const float turn = -std::atan2(toWorld[0].y, toWorld[0].x) / kRadiansPerDegree;
    for (int index = 1; index <= count; ++index) {
        // Starts at one, so `from`, where the last frame's way ended, is not used twice: four
        // particles come out at a quarter, half, three quarters and the end.
        const Particle particle =
            born(from.lerp(to, float(index) / float(count)), toWorld, scale, turn);
        if (particle.left > 0) particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::born(Vec2 origin, const glm::mat2& toWorld, float scale,
                                              float turn) const {
    const auto inWorld = [&](Vec2 vector) {
        const glm::vec2 turned = toWorld * glm::vec2(vector.x, vector.y);
        return Vec2(turned.x, turned.y);
    };
    const EmitterSettings& look = settings_;
    const float pictureWidth = frame_->rect.size.width;
    const auto sizeOf = [&](const Spread<float>& size) {
        // A negative size stands for the picture's own width: 64 pixels on a node scaled by 2
        // gives 128.
        const float width = size.value < 0 ? pictureWidth : size.value;
        return std::max(0.0f, width + size.variance * randomFloat(-1, 1)) * scale;
    };

    Particle particle;
    particle.left = std::max(0.0f, drawn(look.life));
    particle.origin = origin;
    const Vec2 variance = look.positionVariance;
    particle.position =
        origin + inWorld({variance.x * randomFloat(-1, 1), variance.y * randomFloat(-1, 1)});
    const float angle = drawn(look.angle) * kRadiansPerDegree;
    particle.velocity = inWorld(Vec2(std::cos(angle), std::sin(angle)) * drawn(look.speed));
    particle.gravity = inWorld(look.gravity);
    particle.radialAcceleration = drawn(look.radialAcceleration) * scale;
    particle.tangentialAcceleration = drawn(look.tangentialAcceleration) * scale;

    // The changes below are divided by this, so a life of nearly nothing must not make them huge.
    const Seconds life = std::max(particle.left, Stage::kFrameTime);
    particle.size = sizeOf(look.size);
    particle.sizeChange = look.endSize ? (sizeOf(*look.endSize) - particle.size) / life : 0;
    particle.spin = drawn(look.spin) + turn;
    // Both ends include the node's turn, so it cancels out and only the settings' own spin is
    // spread over the life.
    particle.spinChange = look.endSpin ? (drawn(*look.endSpin) + turn - particle.spin) / life : 0;
    particle.color = drawn(look.color, look.colorVariance);
    const auto end = look.endColor ? drawn(*look.endColor, look.endColorVariance) : particle.color;
    for (int channel = 0; channel < 4; ++channel) {
        particle.colorChange[channel] = (end[channel] - particle.color[channel]) / life;
    }
    return particle;
}

void ParticleSystem::paint(Painter& painter) const {
    const Size upright = frame_->rect.size;
    if (particles_.empty() || upright.width <= 0) return;
    // A rotated frame lies on its side in the texture, so an upright 40 by 64 is read from an area
    // 64 by 40.
    const Rect source =
        frame_->rotated ? Rect{frame_->rect.origin, {upright.height, upright.width}} : frame_->rect;
    const ImagePatch patch{
        .source = source, .place = Rect::around({}, upright), .rotated = frame_->rotated};

    copies_.clear();
    for (const Particle& particle : particles_) {
        const float scale = particle.size / upright.width;
        const float angle = -particle.spin * kRadiansPerDegree;
        const float cosine = std::cos(angle) * scale;
        const float sine = std::sin(angle) * scale;
        // Columns of turn and scale, then the place. A size of 32 for a picture 64 wide gives a
        // scale of 0.5; with a spin of 90, the point (32, 0) lands at (0, -16) from the particle's
        // position.
        copies_.push_back({.toWorld = {cosine, sine, 0, -sine, cosine, 0, particle.position.x,
                                       particle.position.y, 1},
                           .color = toColor(particle.color)});
    }
    painter.drawCopiesInWorld(*this, frame_->texture->image(), patch, copies_,
                              {.blend = settings_.blend});
}

// Sparkles, bursts, trails and falling snow: a node that lets particles out from where it stands.
// Each particle is a copy of one picture that lives a while, moving, turning, growing and changing
// colour as the system's settings say. Once out it belongs to the world, not to the system: when
// the system moves, turns or is carried off by its parent, what is out stays where it came out, so
// a moving system leaves a trail.
//
//     auto* shine = holder->addIfAny(ParticleSystem::create(kShinePath),
//                                    {.scale = 1.8f, .name = "particle3"});
//     if (shine) shine->stop();  // made stopped: nothing has come out yet
//     ...
//     if (auto* shine = holder->child<ParticleSystem>("particle3")) shine->restart();
//
// A system lets particles out from its first frame on stage, until it is stopped or its duration
// has passed; then what is out finishes its life. One with nothing out and nothing to let out
// costs nothing a frame, and stays in its parent until it is removed. Off stage it stands still,
// and goes on when it is back. The node's colour and displayed opacity tint every particle, and all
// of a system's particles are drawn at its place in the drawing order, as one batch.
#pragma once

#include <array>
#include <glm/mat2x2.hpp>
#include <string_view>
#include <vector>

#include "engine/EmitterSettings.h"
#include "engine/Node.h"
#include "engine/Painter.h"
#include "engine/SpriteFrame.h"

class ParticleSystem : public Node {
public:
    static constexpr Seconds kForever = EmitterSettings::kForever;
    // The key of its per-frame step, which it holds only while it has something to do.
    static constexpr const char* kStepKey = "particles";

    // Null, with a line that names the file, when it or its picture is missing or damaged.
    static Ref<ParticleSystem> create(std::string_view path);
    // Falling snow, from a line twice as wide as its position variance: see `snowSettings`.
    static Ref<ParticleSystem> createSnow();
    // Null when the picture is missing.
    static Ref<ParticleSystem> create(const EmitterSettings& settings);

    // Use `create`.
    ParticleSystem(const EmitterSettings& settings, Ref<SpriteFrame> picture);

    // Emission. What is out finishes its life, except after `reset`.
    void stop();
    // Lets particles out again, from the start of the duration, any number of times.
    void restart();
    // The same, and what is out goes at once.
    void reset();
    bool isEmitting() const { return emitting_; }
    // Out now.
    int particleCount() const { return int(particles_.size()); }
    // Nothing out and nothing to let out: the system costs nothing.
    bool isDone() const { return !emitting_ && particles_.empty(); }

    // Settings. Each change reaches the particles let out after it; those out keep theirs.
    const EmitterSettings& settings() const { return settings_; }
    int totalParticles() const { return settings_.total; }
    void setTotalParticles(int total);
    Seconds duration() const { return settings_.duration; }
    Seconds life() const { return settings_.life.value; }
    void setLife(Seconds life) { settings_.life.value = life; }
    float emissionRate() const { return settings_.emissionRate(); }
    void setEmissionRate(float perSecond) { settings_.rate = perSecond; }
    Vec2 positionVariance() const { return settings_.positionVariance; }
    void setPositionVariance(Vec2 variance) { settings_.positionVariance = variance; }
    float speed() const { return settings_.speed.value; }
    void setSpeed(float speed) { settings_.speed.value = speed; }
    // With alpha, unlike the node's own colour.
    void setStartColor(Color color) { settings_.color = color; }
    Color endColor() const { return settings_.endColor.value_or(settings_.color); }
    const std::string& picture() const { return settings_.picture; }
    // False, and the picture stays, when the file is missing.
    bool setPicture(std::string_view path);

    void paint(Painter& painter) const override;

protected:
    void onEnter() override;

private:
    // In the world's units, as it was let out.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 gravity;
        Vec2 origin;  // where it came out, for the pulls away and about
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float size = 0;  // the picture's width
        float sizeChange = 0;
        float spin = 0;  // degrees clockwise
        float spinChange = 0;
        std::array<float, 4> color{};  // 0 to 255, alpha last
        std::array<float, 4> colorChange{};
        Seconds left = 0;
    };

    void wake();
    void advance(Seconds frameTime);
    void emit(int count, Vec2 from, Vec2 to);
    Particle born(Vec2 origin, const glm::mat2& toWorld, float scale, float turn) const;

    EmitterSettings settings_;
    Ref<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    Seconds elapsed_ = 0;    // since the emission started
    float owed_ = 0;         // particles due but not yet out
    bool hasTrail_ = false;  // whether `trailEnd_` is where the last frame let particles out
    Vec2 trailEnd_;
    mutable std::vector<Painter::WorldCopy> copies_;
};

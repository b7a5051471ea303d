// What a particle system lets out, and how each particle lives: read from an emitter file of the
// pack (docs/formats/particles.md), or the built-in falling snow. A file is read once; making
// another system of it reads nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Brush.h"

// A value that each particle draws afresh, evenly between `value - variance` and `value +
// variance`.
template <class T>
struct Spread {
    T value{};
    T variance{};
};

struct EmitterSettings {
    static constexpr Seconds kForever = -1;
    static constexpr float kPictureSize = -1;
    // Beyond this a file is taken as damaged: no screen needs so many at once.
    static constexpr int kMostParticles = 2000;

    std::string picture;  // the path of the particle's picture
    Blend blend = Blend::Normal;

    int total = 100;                   // the most particles out at once
    Seconds duration = kForever;       // of the emission, from its start
    float rate = 0;                    // particles a second; 0 lets out `total` over one mean life
    Spread<Seconds> life{1};           // each particle's
    Vec2 positionVariance;             // around the system, in its own units
    Spread<float> angle{90};           // of the way out, in degrees counter-clockwise: 90 is up
    Spread<float> speed;               // in the system's units a second
    Vec2 gravity;                      // in the system's units a second squared
    Spread<float> radialAcceleration;  // away from where the particle came out
    Spread<float> tangentialAcceleration;  // about that point, counter-clockwise

    // The picture's width; `kPictureSize` gives the picture its own. No end keeps the start.
    Spread<float> size{kPictureSize};
    std::optional<Spread<float>> endSize;
    // The picture's turn, in degrees clockwise as a node's.
    Spread<float> spin;
    std::optional<Spread<float>> endSpin;
    Color color = Color::White;
    Color colorVariance = Color::Clear;
    std::optional<Color> endColor;
    Color endColorVariance = Color::Clear;

    // Particles a second, with `rate` 0 spread over one life.
    float emissionRate() const;
};

// The settings of an emitter file, shared by all who ask; the picture's path is then the pack's
// full path. Null, reported as a missing file is, when the file is missing or damaged.
std::shared_ptr<const EmitterSettings> emitterFile(std::string_view path);

// Nothing when the text is no emitter of ours; `cause` then says why. A relative picture is left
// as it is written.
std::optional<EmitterSettings> parseEmitter(std::string_view text, std::string* cause = nullptr);

// Flakes that drift down from a line, for a picture that the screen gives; it starts with the
// pack's own snowflake, "common/effects/particle/snowflake.png".
EmitterSettings snowSettings();

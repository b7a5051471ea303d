/*
 * Builds three particle systems under one holder and later finds them again by their names, so
 * that callers need to keep only the holder. Starting, stopping and fading go through the same
 * search, which passes over a system that was never added.
 */
#include "toolkit/ShiningParticles.h"

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"

namespace {

constexpr const char* kNames[] = {"particle1", "particle2", "particle3"};

template <class Use>
void forEachSystem(Node& holder, Use use) {
    for (const char* name : kNames) {
        if (auto* system = holder.child<ParticleSystem>(name)) use(*system);
    }
}

}  // namespace

Ref<Node> createShiningParticles(const ShineOptions& options) {
    Ref<Node> holder = create<Node>();
    const char* files[] = {kShiningBlur, kShiningCircle, kShiningStar};
    // A file and its name share the index, so `kNames` needs an entry for each file.
    for (std::size_t i = 0; i < std::size(files); ++i) {
        auto* system =
            holder->addIfAny(ParticleSystem::create(files[i]),
                             {.anchor = Anchor::Middle, .scale = options.scale, .name = kNames[i]});
        if (!system) continue;
        if (options.total) system->setTotalParticles(*options.total);
        if (options.spread) system->setPositionVariance(*options.spread);
        if (options.color) system->setColor(*options.color);
        if (options.globalZ) system->setGlobalZOrder(*options.globalZ);
        if (!options.emitting) system->stop();
    }
    return holder;
}

void startShining(Node& holder) {
    forEachSystem(holder, [](ParticleSystem& system) {
        // A fade may still be running: left alone, it would go on dimming the restarted system and
        // stop it at its end. The opacity is set back because a fade leaves it lowered.
        system.stopAllActions();
        system.setOpacity(kOpaque);
        system.restart();
    });
}

void stopShining(Node& holder) {
    forEachSystem(holder, [](ParticleSystem& system) { system.stop(); });
}

void fadeShining(Node& holder, Seconds duration) {
    forEachSystem(holder, [duration](ParticleSystem& system) {
        // Stopped first, so that no new particles come out during the fade.
        system.stop();
        system.run(sequence(fadeOut(duration), [&system] {
            system.reset();
            system.stop();
        }));
    });
}

Ref<Node> createStarBurst(float scale, std::string_view path) {
    Ref<ParticleSystem> burst = ParticleSystem::create(path);
    if (burst) burst->apply({.anchor = Anchor::Middle, .scale = scale});
    return burst;
}

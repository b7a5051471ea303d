#include "toolkit/ShiningParticles.h"

#include "engine/ParticleSystem.h"

namespace {

constexpr float kShineScale = 1.8f;
constexpr const char* kNames[] = {"particle1", "particle2", "particle3"};

}  // namespace

Ref<Node> createShiningParticles() {
    Ref<Node> holder = create<Node>();
    const char* files[] = {kShiningBlur, kShiningCircle, kShiningStar};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        if (auto* shine = holder->addIfAny(
                ParticleSystem::create(files[i]),
                {.anchor = Anchor::Middle, .scale = kShineScale, .name = kNames[i]})) {
            shine->stop();
        }
    }
    return holder;
}

void startShining(Node& holder) {
    for (const char* name : kNames) {
        if (auto* shine = holder.child<ParticleSystem>(name)) shine->restart();
    }
}

void stopShining(Node& holder) {
    for (const char* name : kNames) {
        if (auto* shine = holder.child<ParticleSystem>(name)) shine->stop();
    }
}

Ref<Node> createStarBurst(float scale) {
    Ref<ParticleSystem> burst = ParticleSystem::create(kStarBurst);
    if (burst) burst->apply({.anchor = Anchor::Middle, .scale = scale});
    return burst;
}

#include "toolkit/ShiningParticles.h"

#include <array>

#include "engine/ParticleSystem.h"

namespace {

struct Layer {
    const char* name;
    const char* path;
};
constexpr std::array kLayers{
    Layer{"particle1", "main/common/effects/particle/shining_particle_blur.plist"},
    Layer{"particle2", "main/common/effects/particle/shining_particle_circle.plist"},
    Layer{"particle3", "main/common/effects/particle/shining_particle_star.plist"},
};

template <class Use>
void forEachSystem(Node& shine, Use use) {
    for (const Layer& layer : kLayers) {
        if (auto* system = shine.child<ParticleSystem>(layer.name)) use(*system);
    }
}

}  // namespace

Ref<Node> createShiningParticles(const ShineOptions& options) {
    const Ref<Node> shine = create<Node>();
    for (const Layer& layer : kLayers) {
        ParticleSystem* system = shine->addIfAny(ParticleSystem::create(layer.path),
                                                 {.scale = options.scale, .name = layer.name});
        if (!system) continue;
        if (options.total) system->setTotalParticles(*options.total);
        if (options.spread) system->setPositionVariance(*options.spread);
        if (!options.emitting) system->stop();
    }
    return shine;
}

void restartShine(Node& shine) {
    forEachSystem(shine, [](ParticleSystem& system) { system.restart(); });
}

void stopShine(Node& shine) {
    forEachSystem(shine, [](ParticleSystem& system) { system.stop(); });
}

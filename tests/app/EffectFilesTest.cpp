// The particle effects that the games ask for by name, as the app finds them in the starter pack.
#include <gmock/gmock.h>

#include "engine/ParticleSystem.h"
#include "engine/Stage.h"
#include "rig/Rig.h"

namespace {

constexpr const char* kShines[] = {
    "main/common/effects/particle/shining_particle_blur.plist",
    "Common/Effects/Particle/shining_particle_circle.plist",
    "common/effects/particle/shining_particle_star.plist",
};
constexpr const char* kBursts[] = {
    "common/effects/particle/star_particle.plist",
    "ShapeMatching/Particle/star_particle.plist",
    "LineMatching/star.plist",
    "quickfacts/effects/code_effect/quick-facts_01.plist",
    "quickfacts/effects/code_effect/quick-facts_02.plist",
    "quickfacts/effects/code_effect/quick-facts_03.plist",
    "quickfacts/effects/code_effect/quick-facts_04.plist",
    "quickfacts/effects/code_effect/quick-facts_05.plist",
};

struct EffectFiles : testing::Test {
    EffectFiles() {
        rig.waitForTitle();
        stage().push(create<Scene>());
        rig.settle();
    }

    ParticleSystem* show(const char* path) {
        return stage().runningScene()->add(ParticleSystem::create(path), {.at = {1280, 900}});
    }

    Rig rig;
};

TEST_F(EffectFiles, ShinesGoOnUntilTheyAreStopped) {
    for (const char* path : kShines) {
        ParticleSystem* shine = show(path);
        rig.wait(3);
        EXPECT_TRUE(shine->isEmitting()) << path;
        EXPECT_GT(shine->particleCount(), 5) << path;
        shine->stop();
        rig.wait(3);
        EXPECT_TRUE(shine->isDone()) << path;
    }
}

// The trail of a right line ends by itself too: it is made for every line and never removed.
TEST_F(EffectFiles, BurstsEndByThemselvesWithinTwoSeconds) {
    for (const char* path : kBursts) {
        ParticleSystem* burst = show(path);
        rig.wait(0.1f);
        EXPECT_GT(burst->particleCount(), 0) << path;
        EXPECT_GT(burst->duration(), 0) << path;
        EXPECT_LT(burst->duration() + burst->life() + burst->settings().life.variance, 2) << path;
        rig.wait(2);
        EXPECT_TRUE(burst->isDone()) << path;
    }
}

}  // namespace

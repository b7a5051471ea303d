/*
 * Builds a scene that loads five particle effects for each of fifteen places up front, and then
 * restarts three of them at every place on a repeating timer. No effect is created while the scene
 * runs, so its frames show the cost of moving and drawing particles and not of loading them.
 */
#include "rig/bench/ParticleBench.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

namespace {

constexpr Size kGameSize{2560, 1800};
constexpr int kPlaces = 15;  // three columns of five rows
constexpr int kEffects = 5;
constexpr int kEffectsAtOnce = 3;
constexpr float kEffectScale = 2.1f;
constexpr Vec2 kOutOfSight{-10000, 10000};
constexpr Seconds kRound = 1.25f;
constexpr Seconds kLag = 0.05f;  // between one effect of a place and the next

class ParticleBench : public Scene {
public:
    void init() {
        const Size window = winSize();
        Sprite* background = add(Sprite::create("coopscene/coop_bg.jpg"), {.at = window.middle()});
        // The larger ratio makes the background cover the window, while the smaller one below fits
        // the whole game area into it: a window of 2400 x 1800 scales the game by 0.9375.
        background->setScale(
            std::max(window.width / background->width(), window.height / background->height()));
        gameNode_ = add(create<Node>(), {.at = window.middle(),
                                         .anchor = Anchor::Middle,
                                         .size = kGameSize,
                                         .scale = std::min(window.width / kGameSize.width,
                                                           window.height / kGameSize.height)});
        for (auto& row : effects_) {
            for (int k = 1; k <= kEffects; ++k) {
                const auto path =
                    fmt::format("games/quickfacts/effects/code_effect/quick-facts_0{}.plist", k);
                auto system = ParticleSystem::create(path);
                system->restart();
                row[k - 1] = gameNode_->add(
                    system,
                    {.at = kOutOfSight, .anchor = Anchor::Middle, .scale = kEffectScale, .z = 9});
            }
        }
        every(kRound, [this] { burst(); });
    }

private:
    // As after a right answer at a combo of two to four: three effects at every place.
    void burst() {
        // Goes 0, 1, 2 and round again, so the rounds play effects 0 to 2, 1 to 3 and 2 to 4, and
        // `j` never passes the last one.
        const int first = round_++ % kEffectsAtOnce;
        for (int place = 0; place < kPlaces; ++place) {
            // The whole-number division picks the row: place 14 is column 2 of row 4, at 1760,
            // 240.
            const Vec2 at{kGameSize.width / 2 + float(place % 3 - 1) * 480,
                          kGameSize.height - 360 - float(place / 3) * 300};
            for (int j = first; j < first + kEffectsAtOnce; ++j) {
                ParticleSystem* effect = effects_[place][j];
                effect->setPosition(at);
                // The later effect starts first: in the first round effect 2 waits 0.1 s and
                // effect 0 waits 0.2 s, well within `kRound`.
                after(float(kEffects - 1 - j) * kLag, [effect] { effect->restart(); });
            }
        }
    }

    Node* gameNode_ = nullptr;
    std::array<std::array<ParticleSystem*, kEffects>, kPlaces> effects_{};
    int round_ = 0;
};

}  // namespace

Ref<Scene> createParticleBench() {
    return create<ParticleBench>();
}

/*
 * Works out the scales that fit one size to another and builds the sound effects from paths under
 * assetPrefix(). The list to preload is made by the same methods that serve the sounds in play, so
 * the paths agree.
 */
#include "games/matching/findthematch/MainDepot.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Random.h"
#include "engine/Scene.h"

namespace zavedorovu::findthematch {
namespace {

// The files are numbered from 0, so the last is 5.
constexpr int kHitSounds = 6;

}  // namespace

Size MainDepot::windowSize() const {
    return winSize();
}

// The factor for b, whose sides must not be 0. For a of 1920x1080 and b of 2560x1800 the ratios
// are 0.75 and 0.6: covering takes 0.75, being contained takes 0.6.
float MainDepot::scaleToCover(Size a, Size b) const {
    return std::max(a.width / b.width, a.height / b.height);
}

float MainDepot::scaleToBeContained(Size a, Size b) const {
    return std::min(a.width / b.width, a.height / b.height);
}

SoundEffect MainDepot::soundForCardBirth() const {
    return SoundEffect(assetPrefix() + "/Sounds/card_birth.m4a");
}

SoundEffect MainDepot::soundForCardDeath() const {
    return SoundEffect(assetPrefix() + "/Sounds/card_death.m4a");
}

SoundEffect MainDepot::soundForCardMiss() const {
    return SoundEffect(assetPrefix() + "/Sounds/card_miss.m4a");
}

SoundEffect MainDepot::soundForCardHit(int number) const {
    if (number < 0) number = randomInt(0, kHitSounds - 1);
    return SoundEffect(fmt::format("{}/Sounds/card_hit.{}.m4a", assetPrefix(), number));
}

std::vector<SoundEffect> MainDepot::soundEffectsToPreload() const {
    std::vector<SoundEffect> effects{soundForCardBirth()};
    // Asked for by number, since a negative one would draw at random and could miss some.
    for (int hit = 0; hit < kHitSounds; ++hit) effects.push_back(soundForCardHit(hit));
    effects.push_back(soundForCardMiss());
    return effects;
}

void MainDepot::preloadSoundEffects() const {
    for (const SoundEffect& effect : soundEffectsToPreload()) effect.preload();
}

}  // namespace zavedorovu::findthematch

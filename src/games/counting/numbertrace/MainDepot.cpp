/*
 * Turns numbers into the sounds that speak them, and gathers the effects that the game loads
 * ahead.
 */
#include "games/counting/numbertrace/MainDepot.h"

namespace zavedorovu::numbertrace {
namespace {

constexpr int kHighestInEnglish = 10;
constexpr int kHighestInSwahili = 30;

}  // namespace

SoundEffect MainDepot::englishSoundForNumber(int number) const {
    if (number < 1 || number > kHighestInEnglish) return {};
    // The number is padded to two digits: 7 gives num_07.wav and 10 gives num_10.wav.
    return SoundEffect(asset(fmt::format("/Sounds/num_{:02}.wav", number)));
}

SoundEffect MainDepot::swahiliSoundForNumber(int number) const {
    if (number < 1 || number > kHighestInSwahili) return {};
    return SoundEffect(asset(fmt::format("/Sounds/snumber-{:02}.wav", number)));
}

std::vector<SoundEffect> MainDepot::soundEffectsToPreload() const {
    std::vector<SoundEffect> effects;
    // soundForNumber() is the English one, so the loop ends where its range does; 11 would add
    // only an empty effect.
    for (int number = 1; number <= kHighestInEnglish; ++number) {
        effects.push_back(soundForNumber(number));
    }
    effects.insert(effects.end(), {soundForTraceEnd(), soundForGoodAssetTouch(),
                                   soundForBadAssetTouch(), soundForWorkComplete()});
    return effects;
}

}  // namespace zavedorovu::numbertrace

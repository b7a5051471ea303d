/*
 * Matches numbers and operator signs with their spoken sounds, and gathers the sounds to load
 * ahead. The list is put together with the same lookups that the scene uses when it speaks the
 * sum.
 */
#include "games/counting/movinginsects/MainDepot.h"

#include "games/counting/movinginsects/LevelData.h"
#include "locale/CommonSound.h"

namespace zavedorovu::movinginsects {

SoundEffect MainDepot::soundForCardinalNumber(int number) {
    return CommonSound::cardinalNumber(number);
}

SoundEffect MainDepot::soundForOperator(const std::string& op) {
    if (op == "+") return CommonSound::plus();
    if (op == "-") return CommonSound::minus();
    if (op == "=") return CommonSound::equals();
    return {};
}

std::vector<SoundEffect> MainDepot::soundEffectsToPreload() const {
    std::vector<SoundEffect> effects;
    for (int card = 0; card < kCardCount; ++card) effects.push_back(soundForCardinalNumber(card));
    // "=" is never a work's operator, but the board speaks it before the question mark.
    for (const char* op : {"+", "-", "="}) effects.push_back(soundForOperator(op));
    effects.push_back(soundForCardBirth());
    for (int hit = 0; hit < kHitSoundCount; ++hit) effects.push_back(soundForCardHit(hit));
    effects.push_back(soundForCardMiss());
    return effects;
}

}  // namespace zavedorovu::movinginsects

// The constants of the moving-insects game: its folder, sizes and sounds, and the timeline of a
// work.
#pragma once

#include <vector>

#include "base/MavoUtil.h"
#include "games/counting/movinginsects/KeyFrame.h"
#include "toolkit/CardDepot.h"
#include "toolkit/Fonts.h"
#include "toolkit/Sounds.h"

namespace zavedorovu::movinginsects {

using MavoUtil::itos;
using MavoUtil::stoi;

class MainDepot : public CardDepot {
public:
    MainDepot() : CardDepot("MovingInsects") {}

    static std::string defaultFont() { return kSystemFont; }
    static constexpr int localZOrderForActiveCard() { return 10; }
    static constexpr int localZOrderForPassiveCard() { return 0; }

    static SoundEffect soundForCardinalNumber(int number);
    // Empty for anything but "+", "-" and "=".
    static SoundEffect soundForOperator(const std::string& op);

    std::vector<SoundEffect> soundEffectsToPreload() const;
    void preloadSoundEffects() const { preloadAll(soundEffectsToPreload()); }

    // The sum is spoken one word to a beat, after a beat of silence.
    static constexpr Seconds unitTime() { return 1.12f; }
    static constexpr KeyFrame keyForPrelude() { return beat(0); }
    static constexpr KeyFrame keyForLeftExpr() { return beat(1); }
    static constexpr KeyFrame keyForOperator() { return beat(2); }
    static constexpr KeyFrame keyForRightExpr() { return beat(3); }
    static constexpr KeyFrame keyForEquals() { return beat(4); }
    static constexpr KeyFrame keyForQuestionMark() { return beat(5); }

    // What moves does so between two words.
    static constexpr KeyFrame keyForGroupA() { return restOf(keyForPrelude()); }
    static constexpr KeyFrame keyForGroupB() { return restOf(keyForOperator()); }
    static constexpr KeyFrame keyForCardAppear() { return restOf(keyForRightExpr()); }
    static constexpr KeyFrame keyForCardOpen() { return restOf(keyForEquals()); }

private:
    static constexpr float kSpokenShare = 0.3f;

    static constexpr KeyFrame beat(int number) {
        return {float(number) * unitTime(), float(number + 1) * unitTime()};
    }
    static constexpr KeyFrame restOf(KeyFrame key) {
        return {key.interpolate(kSpokenShare), key.endTime()};
    }
};

}  // namespace zavedorovu::movinginsects

// The four effects that the depots of all the tracing games offer.
#pragma once

#include "locale/SoundEffect.h"

namespace zavedorovu {

struct TracingSounds {
    static SoundEffect soundForTraceEnd() { return effect(1); }
    static SoundEffect soundForGoodAssetTouch() { return effect(2); }
    static SoundEffect soundForBadAssetTouch() { return effect(3); }
    static SoundEffect soundForWorkComplete() { return effect(4); }

private:
    static SoundEffect effect(int number) {
        return SoundEffect("Common/Sounds/Effect/Cards_" + std::to_string(number) + ".m4a");
    }
};

}  // namespace zavedorovu

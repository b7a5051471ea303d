// The folder, pictures and sounds of the tracing problem.
#pragma once

#include <vector>

#include "locale/CommonSound.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"

namespace zavedorovu::comptrace {

struct MainDepot : Depot {
    MainDepot() : Depot("ComprehensionTest/CompTrace") {}

    std::string defaultFont() const { return kBoldFont; }

    Ref<Sprite> createBackgroundSprite() const {
        return ::createBackgroundSprite(asset("/wordtracing_blackboard.jpg"));
    }
    Ref<Node> createGameNode() const { return ::createGameNode(); }

    SoundEffect soundForWord(std::string_view word) const {
        return CommonSound::soundForWord(word);
    }
    SoundEffect soundForGoodAssetTouch() const {
        return SoundEffect("Common/Sounds/Effect/Cards_2.m4a");
    }
    SoundEffect soundForWorkComplete() const {
        return SoundEffect("Common/Sounds/Effect/Cards_4.m4a");
    }
    std::vector<SoundEffect> soundEffectsToPreload() const { return {soundForGoodAssetTouch()}; }
    void preloadSoundEffects() const {
        for (const SoundEffect& effect : soundEffectsToPreload()) effect.preload();
    }
};

}  // namespace zavedorovu::comptrace

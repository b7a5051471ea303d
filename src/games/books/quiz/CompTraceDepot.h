// The folder, pictures and sounds of the tracing problem.
#pragma once

#include <vector>

#include "locale/CommonSound.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Sounds.h"
#include "tracing/TracingSounds.h"

namespace zavedorovu::comptrace {

// Serves the tracing scene with its folder, blackboard, game node and sounds. It declares no data
// of its own, so callers make a temporary wherever they need one.
struct MainDepot : Depot, TracingSounds {
    MainDepot() : Depot("ComprehensionTest/CompTrace") {}

    std::string defaultFont() const { return kBoldFont; }

    Ref<Sprite> createBackgroundSprite() const {
        return ::createBackgroundSprite(asset("/wordtracing_blackboard.jpg"));
    }
    // The leading :: reaches the free function; without it the name would find this method again
    // and recurse without end.
    Ref<Node> createGameNode() const { return ::createGameNode(); }

    SoundEffect soundForWord(std::string_view word) const {
        return CommonSound::soundForWord(word);
    }
    std::vector<SoundEffect> soundEffectsToPreload() const { return {soundForGoodAssetTouch()}; }
    void preloadSoundEffects() const { preloadAll(soundEffectsToPreload()); }
};

}  // namespace zavedorovu::comptrace

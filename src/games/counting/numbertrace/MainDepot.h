// Number tracing's pictures and sounds. It shares its folder with the count field.
#pragma once

#include <vector>

#include "games/counting/countfield/CountFieldDepot.h"
#include "games/counting/numbertrace/LevelData.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Sounds.h"
#include "tracing/TracingSounds.h"

namespace zavedorovu::numbertrace {

struct MainDepot : countfield::CountFieldDepot, TracingSounds {
    // Covers the window, unlike the count field's own.
    Ref<Sprite> createBackgroundSprite() const {
        return ::createBackgroundSprite(backgroundPicture());
    }
    static Ref<Node> createGameNode() { return ::createGameNode(); }

    static Problem::AssetType assetTypeForString(std::string_view name) {
        return countfield::insectTypeNamed(name);
    }
    static std::string stringForAssetType(Problem::AssetType type) { return nameOf(type); }

    // From 1 to 10; otherwise empty.
    SoundEffect englishSoundForNumber(int number) const;
    // From 1 to 30; otherwise empty.
    SoundEffect swahiliSoundForNumber(int number) const;
    // English in every language.
    SoundEffect soundForNumber(int number) const { return englishSoundForNumber(number); }

    std::vector<SoundEffect> soundEffectsToPreload() const;
    void preloadSoundEffects() const { preloadAll(soundEffectsToPreload()); }
};

}  // namespace zavedorovu::numbertrace

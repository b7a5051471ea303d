// The falling-words game's fixed values: its background, keyboard layout, times and sounds.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "games/spelling/fallingwords/Rules.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"
#include "toolkit/Sounds.h"

namespace zavedorovu::doravira {

// The rows of a keyboard, from the top.
using SymbolRows = std::vector<std::vector<std::string>>;

struct DoraViraDepot : Depot {
    static constexpr int kAnyHitSound = -1;

    DoraViraDepot() : Depot("DoraVira") {}

    static std::string defaultFontFace() { return kSystemFont; }
    Ref<Node> createBackgroundNode() const;
    static Ref<Node> createGameNode();

    static SymbolRows defaultSymbolLayout();
    static SymbolSet defaultEnabledSymbolSet();

    // From the hit: until the firefly arrives and the bubble pops; until its pieces are gone.
    static constexpr Seconds keyForBubblePop() { return 0.1f; }
    static constexpr Seconds keyForBubbleScatter() { return 0.5f; }

    SoundEffect soundForKeyInput() const { return effect("key_input"); }
    SoundEffect soundForTextMiss() const { return effect("text_miss"); }
    SoundEffect soundForTargetBirth() const { return effect("target_birth"); }
    SoundEffect soundForTargetDeath() const { return effect("target_death"); }
    // A negative number stands for a random one.
    SoundEffect soundForTextHit(int number) const;
    static SoundEffect soundForWord(const std::string& word);
    std::vector<SoundEffect> soundEffectsToPreload() const;
    void preloadSoundEffects() const { preloadAll(soundEffectsToPreload()); }

    std::string levelFile() const { return asset("/doravira.json"); }
    // The level file, read anew. Null when it is missing, malformed or not an object.
    Json::Value jsonForMainGameWork() const;

private:
    SoundEffect effect(std::string_view name) const;
};

}  // namespace zavedorovu::doravira

// The spelling game's fixed values and sounds. Every sound is handed out preloaded.
#pragma once

#include <string>

#include "games/spelling/spelling/Rules.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::spelling {

struct MainDepot : Depot {
    static constexpr int kAnyHitSound = -1;

    MainDepot() : Depot("Spelling") {}

    static std::string defaultFont() { return kSystemFont; }
    static constexpr Size cardSize() { return {218, 338}; }
    static constexpr bool allowFadeInOutForGameBoard() { return false; }
    static constexpr bool allowFadeInOutForAnswerBall() { return false; }

    Ref<Node> createBackgroundNode() const;

    static LetterList candidateLetterChoices();
    static LetterList auxiliaryConsonantsFor(const std::string& word);
    static LetterList auxiliaryVowelsFor(const std::string& word);

    // An empty text has the empty sound.
    static SoundEffect soundForLetterName(const std::string& letter);
    static SoundEffect soundForWord(const std::string& word);

    SoundEffect soundForCardBirth() const { return sound("/Sounds/card_birth.m4a"); }
    SoundEffect soundForCardDeath() const { return sound("/Sounds/card_death.m4a"); }
    SoundEffect soundForCardMiss() const { return sound("/Sounds/card_miss.m4a"); }
    /// A negative index stands for a random one.
    SoundEffect soundForCardHit(int index) const;
};

}  // namespace zavedorovu::spelling

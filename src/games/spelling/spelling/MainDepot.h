// The spelling game's fixed values and sounds. Every sound is handed out preloaded.
#pragma once

#include <string>

#include "games/spelling/spelling/Rules.h"
#include "toolkit/CardDepot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::spelling {

struct MainDepot : CardDepot {
    MainDepot() : CardDepot("Spelling") {}

    static std::string defaultFont() { return kSystemFont; }
    static constexpr bool allowFadeInOutForGameBoard() { return false; }
    static constexpr bool allowFadeInOutForAnswerBall() { return false; }

    Ref<Node> createBackgroundNode() const;

    static LetterList candidateLetterChoices();
    static LetterList auxiliaryConsonantsFor(const std::string& word);
    static LetterList auxiliaryVowelsFor(const std::string& word);

    // An empty text has the empty sound.
    static SoundEffect soundForLetterName(const std::string& letter);
    static SoundEffect soundForWord(const std::string& word);
};

}  // namespace zavedorovu::spelling

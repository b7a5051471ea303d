// One level of the falling-words game, as the level file describes it. The file serves every
// language, and is read anew for each question put to it.
#pragma once

#include "games/spelling/fallingwords/Rules.h"

namespace zavedorovu::doravira {

struct Worksheet {
    int TargetHitCount = 10;
    Seconds PreludeDuration = 0.5f;  // before the first word
    Seconds TargetFallingDuration = 10;
    Seconds WordRegenCooltime = 2;  // between two words
    WordList Words;
    SymbolSet EnabledSymbols;  // the keys that the words need

    // The number of levels in the file.
    static size_t size();
    // A word that cannot be typed is reported and left out. Throws `ContentError` for a level that
    // is missing or cannot be won.
    static Worksheet forLevelID(size_t levelID);
    // Every byte of the words.
    static SymbolSet enabledSymbolsWithWords(const WordList& words);

    // For trying the game without a level file.
    static Worksheet dummyLevel1();
    static Worksheet dummyLevel2();
    static Worksheet dummyLevel3();
};

}  // namespace zavedorovu::doravira

/*
 * Names the background's pictures, and answers questions about letters and sounds by passing them
 * on to lettersNotIn and CommonSound.
 */
#include "games/spelling/spelling/MainDepot.h"

#include "games/spelling/LeafyBackground.h"
#include "locale/CommonSound.h"

namespace zavedorovu::spelling {

Ref<Node> MainDepot::createBackgroundNode() const {
    return LeafyBackground{.view = asset("/Background/spelling_background.jpg"),
                           .leftLeaves = asset("/Background/spelling_leaves_left.png"),
                           .rightLeaves = asset("/Background/spelling_leaves_right.png")}
        .createNode();
}

LetterList MainDepot::candidateLetterChoices() {
    // An empty word excludes nothing, so all 26 letters come back in this order.
    return lettersNotIn("abcdefghijklmnopqrstuvwxyz", "");
}

LetterList MainDepot::auxiliaryConsonantsFor(const std::string& word) {
    // For "cat" this leaves 19 of the 21 consonants, all but c and t. The match is by exact
    // character, and the list is in lower case.
    return lettersNotIn(kConsonants, word);
}

LetterList MainDepot::auxiliaryVowelsFor(const std::string& word) {
    return lettersNotIn(kVowels, word);
}

SoundEffect MainDepot::soundForLetterName(const std::string& letter) {
    // The empty text is caught here and never reaches the lookup.
    return letter.empty() ? SoundEffect() : CommonSound::soundForLetterName(letter).preloaded();
}

SoundEffect MainDepot::soundForWord(const std::string& word) {
    return word.empty() ? SoundEffect() : CommonSound::soundForWord(word).preloaded();
}

}  // namespace zavedorovu::spelling

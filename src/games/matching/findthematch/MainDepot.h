// The find-the-match game's names, sizes, drawing orders and sounds.
#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::findthematch {

// Holds no data, so it can be made wherever it is needed and copied into a callback that outlives
// the function that made it.
class MainDepot {
public:
    std::string gameName() const { return "VaduVazEzado"; }
    // The folder that the game's picture and sound paths start with.
    std::string assetPrefix() const { return "VaduVazEzado"; }
    std::string defaultFont() const { return kSystemFont; }
    Size windowSize() const;
    Size gameSize() const { return {2560, 1800}; }
    Size cardSize() const { return {504, 672}; }

    // Both scales are factors for b, measured against a; the window versions below pass the window
    // as a.
    float scaleToCover(Size a, Size b) const;
    float scaleToBeContained(Size a, Size b) const;
    float scaleToCoverWindow(Size size) const { return scaleToCover(windowSize(), size); }
    float scaleToBeContainedInWindow(Size size) const {
        return scaleToBeContained(windowSize(), size);
    }

    // Higher than the passive order, so that a moving card is drawn over those at rest.
    int localZOrderForActiveCard() const { return 10; }
    int localZOrderForPassiveCard() const { return 0; }

    SoundEffect soundForCardBirth() const;
    SoundEffect soundForCardDeath() const;
    SoundEffect soundForCardMiss() const;
    // One of the six, drawn at random, for a negative number.
    SoundEffect soundForCardHit(int number) const;
    // Birth first, then the hits by number, then the miss.
    std::vector<SoundEffect> soundEffectsToPreload() const;
    void preloadSoundEffects() const;
};

}  // namespace zavedorovu::findthematch

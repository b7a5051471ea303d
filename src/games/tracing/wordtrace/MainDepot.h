// The word tracing game's pictures, labels and sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "toolkit/BigLabel.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"
#include "tracing/TracingSounds.h"

namespace zavedorovu::wordtrace {

// The chalk of the blackboard: cream, and green for what is done.
inline constexpr Color kChalk{255, 249, 237, 229};
inline constexpr Color kGreenChalk{179, 230, 79, 229};

struct MainDepot : Depot, TracingSounds {
    MainDepot() : Depot("WordTrace") {}

    static std::string defaultFont() { return kSystemFont; }

    std::string backgroundPicture() const { return asset("/wordtracing_blackboard.jpg"); }
    // The board's wooden frame, to be stretched as a nine-slice around the window.
    std::string boardFramePicture() const { return asset("/wordtracing_frame.png"); }
    std::string outerLinePicture() const { return asset("/wordtracing_topbottom_line.png"); }
    std::string middleLinePicture() const { return asset("/wordtracing_middle_line.png"); }

    // Empty when there is no such video.
    std::string videoFilePathByFileName(const std::string& fileName) const;
    static SoundEffect soundForWord(const std::string& word);
    std::vector<SoundEffect> soundEffectsToPreload() const;
    void preloadSoundEffects() const;

    static Ref<BigLabel> createBonusTextLabel(const std::string& text);
    // "Next", in the host's language.
    static Ref<Label> createNextLabel();
    static Ref<Label> createNextButtonLabel(const std::string& text);
    Ref<Sprite> createNextButtonBottomSprite() const;
    Ref<Sprite> createNextButtonTopSprite() const;
    Ref<Sprite> createNextButtonEffect() const;
    // A picture that stands for a word; a question mark where the teaser is missing.
    Ref<Sprite> createNextButtonTeaserSprite(const std::string& name) const;
    Ref<ui::Button> createNextButton(const std::string& teaser) const;
};

}  // namespace zavedorovu::wordtrace

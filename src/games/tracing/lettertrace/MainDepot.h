// The letter tracing game's pictures, sounds and videos.
#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "locale/CommonSound.h"
#include "toolkit/Depot.h"
#include "toolkit/Sounds.h"
#include "tracing/TracingSounds.h"

namespace zavedorovu::lettertrace {

// For the bonus's word and the trailer's request.
inline constexpr Color kTextBrown{105, 68, 31};
// For the letter laid over the word, and for the core of the furrow that tracing leaves.
inline constexpr Color kDarkBrown{69, 45, 20};

// Adds no fields of its own, so callers make one on the spot wherever they need a path. The voices
// of letters and words come from CommonSound and are static, as they need no asset folder.
struct MainDepot : Depot, TracingSounds {
    MainDepot() : Depot("LetterTrace") {}

    std::string backgroundPicture() const { return asset("/lettertracing_image_bg.png"); }
    std::string outerLinePicture() const { return asset("/lettertracing_topbottom_line.png"); }
    std::string middleLinePicture() const { return asset("/lettertracing_middle_line.png"); }

    // The result can be empty for a text without a voice; the preloading and the level table's
    // check both test for that.
    static SoundEffect soundForLetter(const std::string& letter) {
        return CommonSound::soundForLetterName(letter);
    }
    static SoundEffect soundForWord(const std::string& word) {
        return CommonSound::soundForWord(word);
    }
    // "... is for ...".
    SoundEffect soundForLetterBetweenWords() const {
        return SoundEffect(asset("/TempSounds/Is_For.m4a"));
    }
    std::vector<SoundEffect> soundEffectsToPreload() const;
    // The scene calls this in its init, before the first letter is prepared.
    void preloadSoundEffects() const { preloadAll(soundEffectsToPreload()); }

    // Ends in a slash, because file names are appended to it directly, here and in
    // MissingAssets::checkVideo.
    std::string videoFolder() const { return asset("/BonusVideos/"); }
    // Empty when there is no such video.
    std::string videoFilePathByFileName(const std::string& fileName) const;

    static Ref<Label> createNextLabel();
    // Its face shows the teaser of `text`.
    Ref<ui::Button> createNextButton(const std::string& text) const;
    // This sprite also sets the size of the button's face, so a picture of another size moves the
    // parts above it.
    Ref<Sprite> createNextButtonBottomSprite() const { return nextButtonPart("layer-01"); }
    Ref<Sprite> createNextButtonTopSprite() const { return nextButtonPart("layer-02"); }
    Ref<Sprite> createNextButtonEffect() const { return nextButtonPart("effect"); }
    // A question mark for a text without a teaser.
    Ref<Sprite> createNextButtonTextSprite(const std::string& text) const;

private:
    // The part is the end of the file's name: "effect" gives
    // "/lettertracing_button_next_effect.png" within the assets.
    std::string nextButtonPicture(std::string_view part) const;
    Ref<Sprite> nextButtonPart(std::string_view part) const;
    // Gives a path whether or not the file exists; createNextButtonTextSprite does the checking.
    std::string teaserPicture(std::string_view text) const;
};

}  // namespace zavedorovu::lettertrace

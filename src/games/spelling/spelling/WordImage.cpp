/*
 * Shows the picture of the problem's word and speaks the word when touched. A new problem replaces
 * both picture and word. SoundPlaying bridges the time from a touch to the end of the word, as no
 * signal from the voice is used.
 */
#include "games/spelling/spelling/WordImage.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/spelling/spelling/MainDepot.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/touch/TargetTouchBody.h"

namespace zavedorovu::spelling {
namespace {

constexpr char kEdgePicture[] = "/GameBoard/spelling_wordimage_edge_gradient.png";
constexpr Size kSize{1111, 820};
constexpr int kSpeakingTag = 100;

}  // namespace

void WordImage::init() {
    clearInternals();
    refreshComponents();
    refreshChildNodes();
}

void WordImage::clearInternals() {
    SpokenWord.clear();
    SoundPlaying = false;
    setContentSize(kSize);
    setCascadeOpacity(true);
    CurrentProblem.callback = [this](const Problem& problem) {
        refreshChildNodes();
        SpokenWord = problem.Word;
    };
}

void WordImage::refreshComponents() {
    bodyOf<TargetTouchBody>(*this)->touchDidBeginHandlers.push_back([this](const Touch&) {
        playWordSound();
        return true;
    });
}

void WordImage::refreshChildNodes() {
    removeAllChildren();
    const MainDepot depot;
    // Without a file name only the edge is shown.
    if (const std::string& file = CurrentProblem.value.ImageFile; !file.empty()) {
        addIfAny(Sprite::create(depot.asset("/WordImages/" + file)), {.at = middle()});
    }
    // Added after the picture, so that it lies over its rim.
    addIfAny(Sprite::create(depot.asset(kEdgePicture)), {.at = middle()});
}

void WordImage::playWordSound() {
    // Sets the flag and tests its old value in one go, so touches during the word do nothing.
    if (std::exchange(SoundPlaying, true)) return;
    VoiceMoldManager::shared().speak(" ");  // cuts off whatever is being said
    VoiceMoldManager::shared().speak(SpokenWord);

    // The tag limits this to the timer of an earlier word and spares the node's other actions.
    stopActions(kSpeakingTag);
    run(sequence(wait(CurrentProblem.value.SoundDuration), [this] { SoundPlaying = false; }),
        kSpeakingTag);
}

}  // namespace zavedorovu::spelling

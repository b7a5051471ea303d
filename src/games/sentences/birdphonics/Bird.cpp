/*
 * Runs a bird's pictures, sounds and meals. `setType` must come first, as it creates the sprite
 * and stores the pictures and the callback that the other methods use. `chirp` and `calm` switch
 * between the singing and the resting state, and `turnLight` between the silhouette and the lit
 * bird. `eatBread` plays a whole meal as one sequence and reports its end through the callback.
 * `lit_` gates taps throughout, and `chirpTime` is shared by all birds.
 */
#include "games/sentences/birdphonics/Bird.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "engine/Actions.h"
#include "games/sentences/birdphonics/Bread.h"
#include "games/sentences/birdphonics/LevelData.h"
#include "locale/VoiceMoldManager.h"

namespace BirdPhonicsSceneSpace {

double chirpTime = 0;

namespace {

constexpr Seconds kChirpTime = 0.6f;
constexpr Seconds kFlightTime = 0.5f;      // of a bread into the beak
constexpr Seconds kWordAfterChirp = 0.5f;  // the phonic is heard out before the word
constexpr Seconds kChewBeat = 0.2f;
constexpr Seconds kJumpTime = 1;
constexpr float kJumpHeight = 100;
constexpr int kJumps = 3;

// The left bird is drawn as type B, the right one as type A.
std::string pictureOf(int type, const char* state) {
    // Any type other than 1 gets the pictures of letter A.
    const char letter = type == 1 ? 'B' : 'A';
    if (std::string_view(state) == "silhouette") {
        return fmt::format("BirdPhonics/phonics_birdtype{}_silhouette.png", letter);
    }
    return fmt::format("BirdPhonics/phonics_birdtype{}_option1_{}.png", letter, state);
}

}  // namespace

double getCurrentTimeOfDouble() {
    return Clock::now();
}

SoundEffect solveEffect() {
    return SoundEffect("BirdPhonics/Effect/Success.m4a");
}

SoundEffect lightEffect() {
    return SoundEffect("BirdPhonics/Effect/Light_on.m4a");
}

void Bird::setType(int type, std::function<void()> onEaten) {
    normalImage_ = pictureOf(type, "normal");
    activeImage_ = pictureOf(type, "active");
    correctImage_ = pictureOf(type, "correct");
    silhouetteImage_ = pictureOf(type, "silhouette");
    onEaten_ = std::move(onEaten);
    chirping_ = false;

    sprite_ = add(Sprite::create(silhouetteImage_), {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    shown_ = silhouetteImage_;
    setContentSize(sprite_->contentSize());
    setAnchor(Anchor::MiddleBottom);
    type_ = type;

    // An unlit bird refuses the touch, so it neither sings nor claims the tap.
    listen({.began = [this](const Touch& touch) {
        if (!lit_ || !parent()) return false;
        if (!boundingBox().contains(parent()->toLocal(touch.location))) return false;
        chirp(true);
        return true;
    }});
    lit_ = false;
}

void Bird::setPhonic(std::string key, std::string soundFile) {
    key_ = std::move(key);
    phonicSound_.setPath(zavedorovu::birdphonics::kSoundFolder + soundFile);
}

void Bird::show(const std::string& picture) {
    sprite_->setPicture(picture);
    shown_ = picture;
}

// An untimed call on a bird already chirping does nothing, so repeated calls while a bread is held
// over it do not restart the sound. A timed call restarts it each time.
void Bird::chirp(bool timed) {
    if (chirping_ && !timed) return;
    show(activeImage_);
    phonicSound_.stop();
    phonicSound_.play();
    chirpTime = getCurrentTimeOfDouble();
    chirping_ = true;
    if (timed) run(sequence(wait(kChirpTime), [this] { calm(); }));
}

void Bird::calm() {
    chirping_ = false;
    show(normalImage_);
}

void Bird::turnLight(bool on) {
    lit_ = on;
    if (spotlight) spotlight->setVisible(on);
    if (on) {
        calm();
    } else {
        show(silhouetteImage_);
    }
}

void Bird::readyToEat(bool ready) {
    if (ready) {
        chirp(false);
    } else {
        calm();
    }
}

void Bird::eatBread(Bread& bread) {
    bread.markEaten();
    // Taps are ignored during the meal; the last step of the sequence below lights the bird again.
    lit_ = false;
    // The bird is anchored at its feet, so half its height up is the middle of the picture.
    const Vec2 beak = position() + Vec2{0, height() / 2};
    bread.run(together(moveTo(kFlightTime, beak), scaleTo(kFlightTime, 0)));

    const std::string word = bread.word();
    const auto say = [word] { VoiceMoldManager::shared().speak(word); };
    // If the last chirp was 0.3 seconds ago, the word waits a further 0.5 seconds from now; after
    // more than 0.5 it is spoken at once.
    if (getCurrentTimeOfDouble() - chirpTime > kWordAfterChirp) {
        say();
    } else {
        run(sequence(wait(kWordAfterChirp), say));
    }
    calm();

    // The captured Ref holds the bread until the sequence has hidden it.
    const Ref<Bread> eaten(&bread);
    // Five beats of 0.2 seconds make one second of chewing, with the beak changing at each beat;
    // the jumps take another second, so the callback comes 2 seconds after the bread is taken.
    run(sequence(
        wait(kChewBeat), [this] { show(activeImage_); },  //
        wait(kChewBeat), [this] { show(normalImage_); },  //
        wait(kChewBeat), [this] { show(activeImage_); },  //
        wait(kChewBeat), [this] { show(normalImage_); },  //
        wait(kChewBeat),
        [this, eaten] {
            eaten->setVisible(false);
            solveEffect().play();
            show(correctImage_);
        },
        jumpBy(kJumpTime, {0, 0}, kJumpHeight, kJumps),
        [this] {
            calm();
            // Must come before the callback: after the last meal of a problem the scene answers by
            // setting the birds unlit, and lighting this one afterwards would undo that.
            lit_ = true;
            onEaten_();
        }));
}

}  // namespace BirdPhonicsSceneSpace

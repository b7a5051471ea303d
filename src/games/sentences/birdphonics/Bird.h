// A bird of bird phonics: it sings its phonic sound when tapped or when its bread is held over it,
// lights up under its spotlight, and eats its breads with a little chewing and jumping show.
#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"
#include "locale/SoundEffect.h"

namespace BirdPhonicsSceneSpace {

class Bread;

// When either bird last chirped, in seconds of the app's clock; 0 before the first.
extern double chirpTime;
double getCurrentTimeOfDouble();

SoundEffect solveEffect();
SoundEffect lightEffect();

class Bird : public Node {
public:
    // Type 1 is the blue bird, type 2 the red one. `onEaten` runs at the end of every meal.
    void setType(int type, std::function<void()> onEaten);
    void setPhonic(std::string key, std::string soundFile);

    // With `timed`, the bird calms by itself; otherwise it sings until it is calmed.
    void chirp(bool timed);
    void calm();
    void turnLight(bool on);
    void readyToEat(bool ready);
    // Whether a tap makes it sing.
    void setLit(bool lit) { lit_ = lit; }
    void eatBread(Bread& bread);

    const std::string& key() const { return key_; }
    bool isLit() const { return lit_; }
    bool isChirping() const { return chirping_; }
    int type() const { return type_; }
    const std::string& picture() const { return shown_; }
    const SoundEffect& phonicSound() const { return phonicSound_; }

    Sprite* spotlight = nullptr;  // the scene's, handed over

private:
    void show(const std::string& picture);

    std::string key_;
    Sprite* sprite_ = nullptr;
    int type_ = 0;
    bool chirping_ = false;
    bool lit_ = false;
    std::string normalImage_;
    std::string activeImage_;
    std::string correctImage_;
    std::string silhouetteImage_;
    std::string shown_;
    SoundEffect phonicSound_;
    std::function<void()> onEaten_;
};

}  // namespace BirdPhonicsSceneSpace

// One level as the menus show it: an egg, or a creature that grows with the days cleared, wears a
// crown once the level is cleared and calls when it is tapped. Its owner decides all of that; it is
// empty until `setStatus`. Its position is that of the creature's feet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "locale/SoundEffect.h"

class Bird : public Node {
public:
    enum class BirdStatus { Egg = 0, Creature = 1 };

    // A child of this name stays visible when the status changes.
    static constexpr auto kSparkleName = "sparkle";

    static Ref<Bird> create(char course, int level, std::string levelID);
    Bird(char course, int level, std::string levelID);

    // From 1 to 23; 0 when the course has no such level.
    static int getBirdID(char course, int level);
    // Where a creature's feet are in its frames.
    static Vec2 getBirdAnchor(int birdID);

    BirdStatus status() const { return status_; }
    void setStatus(BirdStatus status);
    // The share of the level's days that is cleared.
    void setBirdProgress(float progress);
    void refreshSize();

    // Loads the clips, with or without the crown. It costs nothing when they are loaded already.
    void loadAnimation();
    // The clips follow each other in the sheets `name`; the last is the answer to a tap.
    void setupAnim(const std::string& name, int id, const std::vector<int>& clipLengths,
                   float framesPerSecond, float clipScale);
    void runIdleAnimation();
    void runTouchAnimation();
    void runCrackAnimation();

    const char course;
    const int level;
    const std::string levelID;
    const int birdID;

    // A touch begins on it, and then either ends on it or is lost: ended elsewhere, or cancelled.
    std::function<void()> onTap;
    std::function<void()> onRelease;
    std::function<void()> onTouchLost;

private:
    bool isUnder(const Touch& touch) const;
    void showEgg();
    void playClip(size_t index, Seconds leastRest);

    BirdStatus status_ = BirdStatus::Egg;
    std::string variant_;
    std::vector<SpriteFrames> clips_;
    Seconds frameTime_ = 0;
    float clipScale_ = 1;
    float progressScale_ = 1;
    SoundEffect callSound_;
    Sprite* clipSprite_ = nullptr;
    Sprite* eggSprite_ = nullptr;
};

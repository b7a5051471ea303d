// The fish phase's two models: a tank built from a node file, which knows where its fish swim,
// where a fish may be dropped into it, and how many it holds and must hold; and a fish that swims
// left and right in its tank at a speed that changes now and then.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/Fonts.h"

inline constexpr const char* kFishTankFont = kDisplayFont;

class FishTankTankObject {
public:
    static constexpr int kZeroBlinkTag = 111;
    // The tank's own picture, renamed from the node file's "sprite" so that it can be told apart.
    static constexpr char kTankName[] = "tank";

    // Throws `ContentError` when the file or its target label is missing, or its areas have no
    // room.
    explicit FishTankTankObject(const std::string& nodeFile);

    // The areas in the space of the tank node's parent, from where the tank stands now.
    void setBoundary();
    void initData();
    void setFishCount(int delta);
    void drawZeroAnimation();
    void stopZeroAnimation();
    // Shows or hides the circle of the count. The target stands beside a circle that is shown
    // and otherwise over the middle of the tank.
    void showCircle(bool isShown);

    Ref<Node> tankNode;
    Node* countCircle = nullptr;
    Label* targetLabel = nullptr;
    Label* countLabel = nullptr;
    int swimLeft = 0, swimRight = 0, swimTop = 0, swimBottom = 0;
    int dropLeft = 0, dropRight = 0, dropTop = 0, dropBottom = 0;
    bool isTop = false;
    bool isTargetReached = false;
    int startCount = 0;
    int fishCount = 0;
    int targetCount = 0;

    Sprite* sprite() const { return tankNode->child<Sprite>(kTankName); }
    bool dropAreaHolds(Vec2 point) const {
        return dropLeft < point.x && point.x < dropRight && dropBottom < point.y &&
               point.y < dropTop;
    }

private:
    float targetBesideCircleX_ = 0;  // where the node file puts the target
};

struct Span {
    float from = 0, to = 0;
};

class FishTankFishObject {
public:
    static constexpr int kReturnTag = 333;
    static constexpr int kKinds = 5;
    static constexpr float kLiftedScale = 1.5f;
    static const std::string strFishFileNames[kKinds];

    FishTankFishObject();

    void setDirection();
    // Held, it is larger and above the other fish, and swims no more until it is let go.
    void setLifted(bool lifted);
    Rect getFishBoundingBox() const;
    // The same in the space of the sprite's parent, widened for a finger: a fish is drawn smaller.
    Rect touchArea() const;
    void setMovingSpeed();
    void setChangeMovingSpeedCount();
    void setForceDirectionCount();
    // One frame of swimming, left and right within the tank.
    void swim();
    // Hides the bubbles of the node named `bubbles` that have risen above the water of its tank,
    // whose top lies where the back of a fish at the top of the water is: they burst there rather
    // than rise through the lid.
    void burstBubblesAtSurface(const char* bubbles) const;

    Sprite* fishSprite = nullptr;
    FishTankTankObject* tank = nullptr;
    Vec2 savedPosition;
    bool isMovingLeft = false;
    bool isSwimming = true;
    float speed = 0;
    int speedCountdown = 0;
    int turnCountdown = 0;
    // Where it turns, when not at the sides of its tank: in a crowded tank each part of the water
    // has its own lanes, so that fish that swim past each other never hide one another.
    std::optional<Span> reach;
};

// Where the fish of a tank rest, so that none hides another: the water is cut into lanes one fish
// high and columns one fish wide, and `count` fish take cells at random, each a little off its
// middle. Where there are more fish than lanes, each part of the water, side by side, takes a fish
// a lane, and each fish swims within its part. Beyond that, the cells are dealt again.
struct FishPlace {
    Vec2 at;
    std::optional<Span> reach;
};
std::vector<FishPlace> spreadFish(int count, const FishTankTankObject& tank, Size fish);
// The places of `count` fish of a crowded tank, as few a lane as the lanes let, one in each part
// of the water, from the surface down and from left to right. Empty while the tank has a lane for
// each fish.
std::vector<FishPlace> placesInRows(int count, const FishTankTankObject& tank, Size fish);

// The lane of the tank where a dropped fish comes to rest: the one that holds the fewest of
// `others`, the nearest to `near` among equals.
float freeLane(const FishTankTankObject& tank, const std::vector<Vec2>& others, Size fish,
               float near);

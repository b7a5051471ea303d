// Balloon tapping: counting by taps. Each tap blows a balloon up a little, and at its tenth it
// flies away and the count goes on by ten; in the last level soap bubbles pop at a tap, one by one
// up to a hundred, and fade when no one taps them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProgressIndicator.h"

namespace TappingSceneSpace {

inline constexpr auto defaultFont = kBoldFont;
inline constexpr int kBalloonSizes = 10;
inline constexpr int kBalloonTaps = 10;

SoundEffect balloonBlowEffect();
SoundEffect balloonFlyingEffect();
SoundEffect bubblePopEffect();

// The hit area of the balloon picture of each size, from 1.
Size balloonTouchSize(int index);

}  // namespace TappingSceneSpace

class TappingBalloon : public Node {
public:
    void init();
    // The scale of the balloon between springs, at its first size and at its largest, and in
    // proportion between; set before `setupBalloon`.
    void setRestScales(float smallest, float largest) {
        smallestScale_ = smallest;
        largestScale_ = largest;
    }
    void setupBalloon(int tapTarget, Color color);
    void setupBubble();
    void inflateBalloon(int taps);
    void runFlyAnimation();
    // The middle of the hit area, in the space of the balloon's parent.
    Vec2 getCenter() const;
    // What the object takes about its place at its largest, in the space of its parent: a
    // balloon's box before its tenth tap, string included, or a bubble's picture.
    Rect largestBox() const;
    // Between a counted tap and the end of the spring that follows it.
    bool isSpringing() const;

    std::function<void()> onTap;
    std::function<void()> onComplete;
    bool touchEnabled = false;
    int balloonId = 0;
    int tapCount = 0;
    int tapTarget = 0;
    bool isBalloon = false;
    Rect touchRect;

private:
    bool onBalloonTap(const Touch& touch);
    bool onBubbleTap(const Touch& touch);
    void showTapLabel();
    Vec2 clearCorner(float dx, float dy, Size size, const std::vector<Rect>& others) const;
    float restScale(int index) const;
    void hangPictures();

    Sprite* bodySprite = nullptr;
    Sprite* shadingSprite = nullptr;
    Sprite* knotSprite = nullptr;
    SoundEffect blowing_;  // the blow-up sound that this balloon started last
    Listening listening_;
    Weak<Node> lastTag_;  // the number of the last tap, while it is shown
    float smallestScale_ = 1;
    float largestScale_ = 1;
    int size_ = 1;  // of the pictures, from 1
};

class TappingScene : public Layer {
public:
    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level);
    // A bubble that comes `AtOnce` fades in without its random wait: the first of a play, so that
    // the night is never bare when the child first sees it.
    enum class Coming { AfterItsWait, AtOnce };
    void placeBalloon(int tapTarget, Rect area, bool bubble, float delay,
                      Coming coming = Coming::AfterItsWait);
    void balloonFlown(TappingBalloon* balloon, bool popped);

    // For players and tests.
    int level() const { return level_; }
    int flownCount() const { return flownCount_; }
    bool hasEnded() const { return hasEnded_; }
    const std::vector<TappingBalloon*>& balloons() const { return balloons_; }

protected:
    void onEntranceFinished() override {}

private:
    Vec2 freePlace(const Rect& area, const TappingBalloon& newcomer) const;
    Vec2 freeCrowdPlace() const;
    Vec2 farthestFromTheOthers(std::span<const Vec2> points) const;
    void layOutCrowd();
    void showNumber(int number, Vec2 place);
    Vec2 countPlace(Vec2 place, Size size) const;
    std::optional<Rect> moonBox() const;
    void makeWayFor(const Node& count);
    void riseAndGo(Node& node) const;
    void placeNextAfterAWhile(Rect area, bool bubble);
    void end();

    Node* backgroundNode_ = nullptr;
    Node* gameNode_ = nullptr;
    Node* moon_ = nullptr;  // of the bubbles' night
    int level_ = 0;
    ProgressIndicator* progressIndicator_ = nullptr;
    std::vector<TappingBalloon*> balloons_;
    std::vector<Vec2> crowdPlaces_;  // level 2's, one for each balloon at once
    float crowdScale_ = 1;           // level 2's balloons at their largest
    int flownCount_ = 0;
    int nextBalloonId_ = 0;
    int particleZOrder_ = 10;
    bool hasEnded_ = false;
};

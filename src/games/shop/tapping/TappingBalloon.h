// A balloon of balloon tapping, which grows with each tap and flies away at its last, or a soap
// bubble, which pops at a tap; either bobs where it is placed and takes taps on its own.
#pragma once

#include <functional>
#include <vector>

#include "engine/Sprite.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"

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
    // What a balloon drawn at `smallest` at its first size and at `largest` at its last takes
    // about its place at any of its sizes, string included, before it is placed.
    static Rect reachAtAnySize(float smallest, float largest);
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

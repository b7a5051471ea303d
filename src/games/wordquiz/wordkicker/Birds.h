// The goalkeeper bird, the kicker bird and the goalpost of the kicker games. Each plays frame
// animations at the moments that the scene chooses: the goalkeeper idles, speaks, watches the ball,
// jumps or flies off and loses a feather; the kicker idles, kicks and misses; the net ripples.
#pragma once

#include "engine/Sprite.h"

namespace WordKicker {

// What the field draws out of its turn, in the global z-order: the net and then the front posts
// stand before the ball that flies into the goal, and the goalkeeper flies off before the posts.
inline constexpr float kNetZ = 1;
inline constexpr float kFrontZ = 2;
inline constexpr float kFlyingZ = 3;

class WordKicker_NodeBirdGoalkeeper : public Node {
public:
    enum State { kNone = -1, kIdle = 5, kSpeaking = 6, kGoal = 71 };

    void init() {}
    void createSprites();
    void startNewProblem();
    void stopAnimation();

    // These do nothing while their animation runs already.
    void setAnimation_5_idle();
    void setAnimation_6_speak();
    void setAnimation_7_1_goal();
    void setAnimation_feather();

    void doJump();
    void doFly();
    void setEyesTarget(Vec2 world);
    void setEyesTarget_onlyX(Vec2 world);

    int state() const { return state_; }
    const Sprite* bird() const { return bird_; }
    const Sprite* eyes() const { return eyes_; }

private:
    void animate(State state, const Action& frames);
    Vec2 eyesToward(Vec2 world) const;

    int state_ = kNone;
    Node* root_ = nullptr;
    Sprite* shadow_ = nullptr;
    Sprite* feather_ = nullptr;
    Sprite* bird_ = nullptr;
    Sprite* eyes_ = nullptr;
    Action currentAnimation_;
};

class WordKicker_NodeBirdKicker : public Node {
public:
    enum State { kNone = -1, kIdle = 1, kKickSuccess = 2, kKickFail = 3 };

    void init() {}
    void createSprites();
    void startNewProblem();
    void stopAnimation();

    void setAnimation_1_idle();
    // A kick always starts again from its first frame.
    void setAnimation_2_kick_success();
    void setAnimation_3_kick_fail();

    int state() const { return state_; }

private:
    void animate(State state, const Action& frames);

    int state_ = kNone;
    Node* root_ = nullptr;
    Sprite* shadow_ = nullptr;
    Sprite* bird_ = nullptr;
    Action currentAnimation_;
};

class WordKicker_NodeGoalpost : public Node {
public:
    void init() {}
    void createSprites();
    void startNewProblem() { stopGoalAnimation(); }
    // The net shows while a shot goes in; it ripples all the time.
    void startGoalAnimation();
    void stopGoalAnimation();
    // Lets the closing popup cover the net and the front posts.
    void resetGlobalZOrder();

private:
    Sprite* back_ = nullptr;
    Sprite* net_ = nullptr;
    Sprite* front_ = nullptr;
};

}  // namespace WordKicker

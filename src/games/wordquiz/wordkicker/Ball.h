// The ball of the kicker games, with its shadow and three trails. During a shot it is not moved by
// actions: the scene asks it in every frame to stand where it is at that moment of the sequence,
// and each sequence lasts three seconds.
#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace WordKicker {

// Where the ball and its shadow stand at one moment, in the ball's ground coordinates.
struct BallPose {
    Vec2 ball;
    Vec2 shadow;
    int opacity = 255;
};

// The paths, as functions of the seconds into the sequence.
BallPose wrongAnswerPose(float t);   // a failed kick dribbles forward
BallPose timeoverPose(float t);      // the ball rolls slowly away
BallPose firstShotPose(float t);     // a high shot that bounces in front of the goal
BallPose straightShotPose(float t);  // into the top of the net

class WordKicker_NodeBall : public Node {
public:
    static constexpr float kSequenceTime = 3;
    enum Effect { kTrailA, kTrailB, kTrailC };

    void init() {}
    void createSprites();

    void startNewProblem();
    // The same, but the ball is already on the ground: a time-over follows a failed kick.
    void startNewProblem_notmove();

    Vec2 GetBallPosition_local() const;
    Vec2 GetBallPosition_world() const;

    void showEffect(int index);
    void stopEffect();
    static float getRatio(float t, float start, float end) { return (t - start) / (end - start); }

    // Each places the ball for `t` and answers whether the sequence is over.
    bool processBall_wronganswer(float t, float dt);
    bool processBall_timeover(float t, float dt);
    bool processBall_correctanswer_1(float t, float dt);
    bool processBall_correctanswer_2(float t, float dt);
    bool processBall_correctanswer_final(float t, float dt);

    bool isEffectShown(int index) const { return effects_.at(index)->isVisible(); }
    float spin() const { return ballSprite_->rotation(); }
    int ballOpacity() const { return ballSprite_->opacity(); }

private:
    void placeAt(const BallPose& pose);
    bool straightShot(float t, float dt, int effect);
    bool ends(float t);

    Node* root_ = nullptr;
    Sprite* shadow_ = nullptr;
    Node* holder_ = nullptr;
    std::vector<Sprite*> effects_;
    Sprite* ballSprite_ = nullptr;
    float ballRadius_ = 0;
};

}  // namespace WordKicker

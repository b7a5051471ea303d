// One thing that a child counts. It walks in and out, takes touches and can glow. The node itself
// stays where it is put: poses move its two sprites, of which one shows at a time.
#pragma once

#include <functional>

#include "base/Chain.h"
#include "base/Notify.h"
#include "engine/Sprite.h"
#include "games/counting/countfield/Walk.h"

namespace zavedorovu::countfield {

class CountObject : public Node {
public:
    using Callback = std::function<void(CountObject*)>;

    void init();
    // Opaque, enabled, at rest and at scale 1. A kind then sets its sprites.
    virtual void clear();

    // These three do not stop a walk.
    void rest() { Moving.update(false); }
    void jumpTo(const Pose& pose);
    // Like `jumpTo`, and reports a finished move.
    void moveTo(const Pose& pose);

    // Fades in at the beginning of the walk, from the opacity that it has.
    void moveIn(const Pose& target, Seconds duration, Seconds fadeDuration);
    // Fades out at the end of the walk. From then on it takes no touches, until it walks in again.
    void moveOut(const Pose& target, Seconds duration, Seconds fadeDuration);

    void glow(bool on);
    bool isGlowing() const { return glowSprite_ != nullptr; }
    // Null when the kind made none.
    Sprite* activeSprite() const { return Moving.value ? walkSprite_ : restSprite_; }

    Chain<Pose> ThePose;  // during a walk, where that began
    Chain<int> Opacity;
    Chain<bool> Enabled;
    Chain<bool> Moving;
    Chain<float> Scale;
    float walkSpeed = kWalkSpeed;  // points a second at scale 1, which `Scale` multiplies

    Callback OnTouchBegan;
    Callback OnTouchEnded;
    Callback OnTouchCancelled;
    Callback OnClicked;       // before `OnTouchEnded`, when the touch ends on the object
    Callback OnMoveFinished;  // not for a walk that a later one has cut short

protected:
    // Each takes the place of the sprite that was there.
    void setWalkSprite(const Ref<Sprite>& sprite) { replace(walkSprite_, sprite); }
    void setRestSprite(const Ref<Sprite>& sprite) { replace(restSprite_, sprite); }

    Action walkLoopAction;
    Action restLoopAction;

private:
    void clearInternals();
    void replace(Sprite*& slot, const Ref<Sprite>& sprite);
    void forBothSprites(const std::function<void(Sprite&)>& change) const;
    void handleThePoseValueUpdated(const Pose& pose);
    void handleOpacityValueUpdated(int opacity) const;
    void handleMovingValueUpdated(bool moving);
    void handleScaleValueUpdated(float scale);

    Walk walkTo(const Pose& target, Seconds duration) const;
    // Moves the touch area with the walk, each frame.
    Action touchAreaFollowing(Seconds duration);
    Action startWalk(Action walk);
    void finishWalk();
    void finishMove();

    // Beside its picture, which takes touches too: as large as a finger, and within the field.
    Rect touchArea() const;
    void showTouchArea();
    bool isOnPicture(Vec2 world) const;
    bool isUnder(Vec2 world) const;
    bool takesTouches() const;
    float distanceTo(Vec2 world) const;
    bool claims(Vec2 world) const;
    bool handleTouchBegan(const Touch& touch);
    void handleTouchMoved(const Touch&) {}  // it cannot be dragged
    void handleTouchEnded(const Touch& touch);
    void handleTouchCancelled(const Touch&) { notify(OnTouchCancelled, this); }

    Sprite* walkSprite_ = nullptr;
    Sprite* restSprite_ = nullptr;
    Sprite* glowSprite_ = nullptr;
    Action moveInAction_;
    Action moveOutAction_;
    bool hasLeft_ = false;
};

}  // namespace zavedorovu::countfield

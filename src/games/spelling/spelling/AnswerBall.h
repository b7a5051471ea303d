// A blue ball that the child drags. It says its letter when it is picked up, and flies back to its
// hole when it is let go. Whether it has reached a slot is for its owner to decide.
#pragma once

#include <cstdint>
#include <functional>

#include "games/spelling/spelling/DummyBall.h"
#include "locale/SoundEffect.h"

namespace zavedorovu::spelling {

class AnswerBall : public Node {
public:
    using DragHandler = std::function<void(const Touch&)>;

    // How long the way home takes.
    static constexpr Seconds kReturnTime = 0.1f;

    static constexpr Size defaultSizeForPassiveBall(BallSize) { return {228, 228}; }
    static constexpr Size defaultSizeForActiveBall(BallSize size) {
        return size == BallSize::Small ? defaultSizeForPassiveBall(size) : Size(260, 260);
    }

    void init(BallSize size);

    void makeActive();
    void makePassive();
    void playHitSound() const { HitSound.play(); }
    void setPosition(Vec2 position) override;

    Chain<size_t> BallID;  // the index of its hole
    Chain<std::string> Letter;
    Chain<std::uint8_t> Opacity;
    Chain<Vec2> PositionInWorldSpace;         // an update moves the ball
    Chain<Vec2> PassivePositionInWorldSpace;  // its home
    Chain<Vec2> PlatformPosition;             // for the owner, to carry the ball along

    DragHandler OnDragDidBegin;
    DragHandler OnDragDidMove;  // may remove the ball
    DragHandler OnDragDidEnd;
    DragHandler OnDragDidCancel;

private:
    void clearInternals();
    void refreshComponents();
    void refreshChildNodes();
    void moveToWorldPoint(Vec2 point);

    BallSize size_ = BallSize::Large;
    SoundEffect LetterSound;
    SoundEffect HitSound;
    DummyBall* ActiveBall = nullptr;
    DummyBall* PassiveBall = nullptr;
};

}  // namespace zavedorovu::spelling

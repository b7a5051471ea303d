// One piece of an animal puzzle: its picture over a depth and a shadow, which the child drags back
// to its place in the picture. It snaps there when it comes within 20 while dragged, or is let go
// within 80; let go elsewhere, it stays, kept wholly inside the window and clear of the back arrow
// and the dots.
#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"
#include "locale/SoundEffect.h"
#include "toolkit/Tray.h"
#include "toolkit/touch/Draggable.h"

namespace AnimalPuzzleSceneSpace {

SoundEffect pickEffect();
SoundEffect snapEffect();
SoundEffect solveEffect();

}  // namespace AnimalPuzzleSceneSpace

class AnimalPiece : public Node {
public:
    static constexpr float kSnapWhileMoving = 20;
    static constexpr float kSnapOnRelease = 80;

    void init();

    void setTexture(std::string face, std::string depth, std::string shadow);
    void setPicked(bool picked);
    // Puts it in its place for good.
    void snapTarget();
    // Keeps a piece let go away from its place within reach.
    void layTarget();

    int number() const { return number_; }
    void setNumber(int number) { number_ = number; }
    Vec2 target() const { return target_; }
    void setTarget(Vec2 target);
    bool isSnapped() const { return snapped_; }
    bool isMovable() const { return movable_; }
    // Until then a finger cannot take the piece: it lies whole in the picture or slides out.
    void setMovable(bool movable);
    // The size it waits at, smaller when the pieces would not fit beside the board at their own;
    // picked up, it takes the size of its place.
    void setWaitingScale(float scale) { waiting_.waitAt(scale); }

    Sprite* depthSprite() const { return depth_; }
    Sprite* shadowSprite() const { return shadow_; }

    std::function<void()> onSnap;
    std::function<void()> onDrop;

private:
    void finishSnap();

    int number_ = 0;
    Sprite* face_ = nullptr;
    Sprite* depth_ = nullptr;
    Sprite* shadow_ = nullptr;
    Vec2 target_;
    WaitingSize waiting_;
    bool snapped_ = false;
    bool movable_ = false;
    Draggable* drag_ = nullptr;
};

// The sentence bridge's keyboard: two rows of wooden blocks, one a character, and a key that
// switches the letters between small and capital. A block is dragged off its key towards a slot;
// the keyboard judges nothing and tells the scene through four callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

namespace SentenceBridge {

class NodeBlock : public Node {
public:
    static constexpr float kDimmed = 0.15f;
    static constexpr float kDropDistance = 200;  // from its key, for the block to be judged

    void createBlock(std::string letter);
    void changeLetter(std::string letter);
    void showAlphabet(bool show);
    void playLetterSound() const;
    void blockMoveToWorldPosition(Seconds duration, Vec2 world);
    void blockResetPosition();
    Vec2 getBlockWorldPosition() const;
    void removeObjects();

    const std::string& letter() const { return letter_; }
    float alpha() const { return alpha_; }
    Sprite* blockSprite() const { return blockSprite_; }
    bool isHeld() const { return drag_ && drag_->isHeld(); }

    std::function<bool()> canTouchBlock;
    std::function<void(const Touch&)> onBlockMoved;
    std::function<bool(const Touch&)> onBlockDropped;
    std::function<bool(const Touch*)> onBlockReturned;

private:
    bool canBePicked() const;
    void pick();
    void drop(const Touch& touch);
    void cancel();
    void returnBlock();
    void paint();
    void liftBlock(bool held);

    std::string letter_;
    float alpha_ = 1;
    Sprite* shadowSprite_ = nullptr;
    Sprite* blockSprite_ = nullptr;
    Sprite* spaceMark_ = nullptr;
    Label* label_ = nullptr;
    Draggable* drag_ = nullptr;
};

class NodeBlockMain : public Node {
public:
    void createBlockList();
    std::string getKeyboardLayout() const;
    void makeCapslockButton();
    void toggleCapslock();
    void turnoffCapslock();
    void onStartStage(bool showCapitalButton, bool showAlphabet);
    void showCapslockBlinkAnimation(Seconds delay);
    void processBlockTouch(NodeBlock& block);
    void removeObjects();

    const std::vector<NodeBlock*>& blocks() const { return blocks_; }
    Sprite* capslockButton() const { return capslockButton_; }
    bool isCapslockOn() const { return capslockOn_; }

    std::function<bool()> canTouchBlock;
    std::function<void(const std::string& letter, const Touch&)> onBlockMoved;
    std::function<bool(NodeBlock&, const Touch&)> onBlockDropped;
    // Without a block and a touch after the capital key was tapped.
    std::function<bool(NodeBlock*, const Touch*)> onBlockReturned;

private:
    std::vector<NodeBlock*> blocks_;
    Sprite* capslockButton_ = nullptr;
    bool capslockOn_ = false;
};

}  // namespace SentenceBridge

// The pieces of the pattern train: the locomotive, freight cars of two or three slots, the slots
// that show a block or wait as blanks, and the blocks, fixed in a car or dragged as answers. They
// know nothing of problems or judging; the scene builds them and wires the answer boxes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

namespace zavedorovu::patterntrain {

class Box;

class Locomotive : public Node {
public:
    void init();
};

class Slot : public Node {
public:
    static constexpr Size kSize{234, 238};

    void init();
    void setBlank(const std::string& letter);

    bool blank = false;
    Box* box = nullptr;
    Vec2 spotPosition;  // where boxes are centred, in the slot's own space
    // The dashed outline of a blank, hidden while a box fills it: its corners, rounder than the
    // box's, would peek out around the box.
    Sprite* spot = nullptr;
    std::string expectedLetter;
};

class FreightCar : public Node {
public:
    void init() {}
    void setType(int slotCount);
    void loadBox(Box& box, int slotIndex);

    std::vector<Slot*> slots;
};

class Box : public Node {
public:
    static constexpr float kFixedScale = 0.88f;  // of a block that sits in a car
    static inline int _index = 1;

    void init();
    void setType(const std::string& letter, const std::string& picture, int kind, bool draggable);
    void loadOnSlot(Slot& slot);
    void unload(Node& parent);
    void setGlobalZOrderManual(float z);
    // Answer boxes that share the turn move one at a time.
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);

    std::string letter;
    int boxId = 0;
    std::function<void()> onGrabbed;
    std::function<void()> onReleased;
    std::function<void()> onDragged;
    std::function<void()> onCancelled;
    Slot* slot = nullptr;
    bool loaded = false;
    Vec2 homePosition;
    bool replaced = false;
    bool touchable = true;
    Sprite* blockSprite = nullptr;
    Sprite* shapeSprite = nullptr;

    bool isHeld() const { return drag_ && drag_->isHeld(); }

private:
    void makeDraggable();

    Draggable* drag_ = nullptr;  // answer boxes only
};

}  // namespace zavedorovu::patterntrain

// An answer card that is dragged from its home in the tray into a slot. Unless told otherwise it
// leaves a copy at home, so that a digit can be used any number of times.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "games/eggquiz/widgets/Slot.h"
#include "toolkit/touch/Draggable.h"

namespace EggQuiz {

class DragButton : public Node {
public:
    struct Setup {
        Size size;
        float fontSize = 0;
        // Where it can be dropped: siblings that live as long as it does.
        std::vector<Slot*> slots;
        std::function<void()> onMove;
        std::function<void()> onDrop;
        // The touch was taken away, and the card goes back to where it came from.
        std::function<void()> onCancel;
    };

    void init(const std::string& text, Setup setup);

    const std::string& text() const { return label_->text(); }
    void setLabel(const std::string& text) { label_->setText(text); }
    // Makes `position` its home and puts it there.
    void setOriginalPos(Vec2 position);
    void disableDuplicate() { duplicate_ = false; }

    // Null in the tray.
    Slot* slot() const { return slot_; }
    // At home or on its way there, and not fading out.
    bool isInTray() const { return !slot_ && !drag_->isHeld() && !removing_; }

    void setActive() { activeSprite_->setVisible(true); }
    void fadeIn();
    // And then leaves its parent.
    void fadeOut();

private:
    friend class Slot;

    bool canBePicked() const;
    void pickUp();
    void drop(const Touch& touch);
    void cancel();

    void leaveCopyAtHome();
    void setHeld(bool held);
    Slot* slotUnder(Vec2 world);
    void takeSlot(Slot& target);
    // Glides to its slot, or home when it has none.
    void settle();

    Setup setup_;
    Slot* slot_ = nullptr;
    Vec2 homePosition_;
    Draggable* drag_ = nullptr;
    bool removing_ = false;
    bool duplicate_ = true;
    Label* label_ = nullptr;
    Node* shadeSprite_ = nullptr;
    Node* normalSprite_ = nullptr;
    Node* activeSprite_ = nullptr;
};

}  // namespace EggQuiz

// A paper piece of the word note, with one to four letters, one a cell. The child drags it from
// the wooden plate onto the note; the scene says what a touch on it does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

namespace WordNote {

class NoteSlot;
class PlateSlot;

class Piece : public Sprite {
public:
    static constexpr float kLetterWidth = 160;

    void init();
    // Builds the look and the touch handling of a text of 1 to 4 letters.
    void setLetter(const std::string& text);
    const std::string& getLetter() const { return text_; }

    // Locked, it is shown faded, and lets touches through.
    void setTouchEnable(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Takes no more touches, and looks the same.
    void lock() { touchEnabled_ = false; }

    // Centres it on the slot, which holds it from now on.
    void place(NoteSlot* slot);
    NoteSlot* noteSlot() const { return noteSlot_; }
    void setNoteSlot(NoteSlot* slot) { noteSlot_ = slot; }
    PlateSlot* plate() const { return plate_; }
    void setPlate(PlateSlot* plate) { plate_ = plate; }
    bool isOnPlate() const { return onPlate_; }
    // Whether a finger holds it now.
    bool isHeld() const { return drag_ && drag_->isHeld(); }
    void setOnPlate(bool onPlate) { onPlate_ = onPlate; }
    bool isInAnswer() const { return inAnswer_; }
    void setInAnswer(bool inAnswer) { inAnswer_ = inAnswer; }
    Sprite& body() const { return *body_; }
    // Where the piece lay on the note when it was taken up; null when it came from the plate.
    NoteSlot* takenFrom() const { return takenFrom_; }
    void setTakenFrom(NoteSlot* slot) { takenFrom_ = slot; }

    void createShiningParticle();
    void startParticle();
    void stopParticle();
    // The letters fade out in ten steps, a tenth of a second apart.
    void fadeOutLetter();

    std::function<void()> onPickUp;
    std::function<void(const Touch&)> onDrag;
    std::function<void(const Touch&)> onDrop;
    std::function<void()> onCancel;

private:
    void listenToTouches();
    void setLetterAlpha(int alpha);

    NoteSlot* noteSlot_ = nullptr;
    PlateSlot* plate_ = nullptr;
    bool onPlate_ = false;
    Draggable* drag_ = nullptr;
    bool inAnswer_ = false;
    bool touchEnabled_ = true;
    NoteSlot* takenFrom_ = nullptr;
    Sprite* body_ = nullptr;
    std::vector<Label*> labels_;
    Node* particleNode_ = nullptr;
    std::string text_;
    int fadeCount_ = 0;
};

}  // namespace WordNote

// A bread of bird phonics: a word card that one finger drags to the bird whose sound the word
// holds. Its phonic letters are drawn in a second colour.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "locale/SoundEffect.h"
#include "toolkit/touch/Draggable.h"

namespace BirdPhonicsSceneSpace {

class Bird;

extern const char* const defaultFont;

inline constexpr Color kLetterColor{69, 31, 9};
// A brighter red than the dark one first drawn, which could not be told from the brown of the other
// letters; it still stands at 5:1 on the crumb.
inline constexpr Color kPhonicColor{192, 57, 43};

class Bread : public Node {
public:
    void setWord(std::string word, std::string birdKey, std::string soundFile,
                 std::string highlights);
    // One finger feeds the birds at a time: one bread of the turn is held at a time.
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);

    const std::string& word() const { return word_; }
    const std::string& birdKey() const { return birdKey_; }
    bool isEaten() const { return eaten_; }
    bool isHeld() const { return drag_ && drag_->isHeld(); }
    void markEaten() { eaten_ = true; }

    std::function<void()> onEaten;
    std::function<void()> onMissed;
    Vec2 home;
    Bird* bird = nullptr;

private:
    void buildLook(const std::string& highlights);
    void onMoved();
    void onDropped();
    bool touchesBird() const;
    void goHome();

    std::string word_;
    std::string birdKey_;
    SoundEffect wordSound_;  // kept, though words are spoken by the host's voice
    bool eaten_ = false;
    Draggable* drag_ = nullptr;
};

}  // namespace BirdPhonicsSceneSpace

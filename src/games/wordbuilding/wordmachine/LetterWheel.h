// One reel of the word machine: a window in which a column of letters scrolls down like the drum
// of a slot machine. Told to stop, it keeps its speed a while, slows, overshoots its letter a
// little and swings back until the letter rests on the window's centre line. It ticks as each
// letter passes the line, clunks as it lands, and then calls back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"

class LetterWheel : public Node {
public:
    static constexpr char kLandSound[] = "WordMachine/c1.m4a";
    static constexpr char kTickSound[] = "WordMachine/c3.m4a";

    void init();
    // `visibleCount` letters fit in the window's height; at its edges they shrink to `minScaleY`.
    void setup(std::string letters, Size size, float visibleCount, float fontSize, float minScaleY,
               bool playsTicks);

    void start(float speed);
    // A letter that the wheel lacks is never landed on.
    void stop(char letter, Seconds delay, std::function<void()> callback);

    // The letter on the centre line, or nearest to it.
    char centerLetter() const { return letters_[centerIndex_]; }

private:
    void update(Seconds dt);
    bool advance(float& travel);
    void moveLabels(float travel);
    void land(float& travel);

    std::string letters_;
    int letterCount_ = 0;
    std::vector<Label*> labels_;
    int labelCount_ = 0;
    float spacing_ = 0;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
    int centerIndex_ = 0;
    float offset_ = 0;  // of the centre letter above the centre line
    float startSpeed_ = 0;
    float speed_ = 0;  // downward, in units a second
    float acceleration_ = 0;
    float minScaleY_ = 1;
    bool playsTicks_ = false;
    bool stopping_ = false;
    bool settling_ = false;
    int targetIndex_ = -1;
    Seconds stopDelay_ = 0;
    std::function<void()> stopCallback_;
    unsigned tickSoundID_ = 0;
    bool isTurning_ = false;
    Node* strip_ = nullptr;
};

// Part of a picture shown as a bar that grows with a percentage, from a midpoint along the axes
// that its change rate names. A gem's crack that grows from its centre both ways:
//
//     crack = gem->add(ProgressTimer::create("quickfacts/gem_off.png"), {.opacity = 0});
//     crack->setMidpoint({0.5f, 0.5f});
//     crack->setBarChangeRate({1, 1});
//     crack->run(progressTo(0.2f, 100));
//
// It is a sprite, so it fades, tints, shakes and changes its picture like one; its size is always
// the whole picture's.
#pragma once

#include <string_view>

#include "engine/Action.h"
#include "engine/Sprite.h"

// The part that is shown, as fractions of the whole from its lower-left corner. Along an axis of
// rate 1 the part grows from nothing at 0 % to the whole at 100 %, from the midpoint's place: 0 is
// the lower or left end, 1 the other, 0.5 the middle both ways. Along an axis of rate 0 it stays
// whole.
Rect barPart(Vec2 midpoint, Vec2 changeRate, float percentage);

class ProgressTimer : public Sprite {
public:
    static constexpr float kFull = 100;

    // Null when the picture is missing. Shows nothing until its percentage is set.
    static Ref<ProgressTimer> create(std::string_view picture);

    float percentage() const { return percentage_; }
    // Kept between 0 and 100.
    void setPercentage(float percentage);
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

    // Where the shown part lies in the content.
    Rect shownRect() const;

    void paint(Painter& painter) const override;

private:
    float percentage_ = 0;
    Vec2 midpoint_{0, 0.5f};  // from the left end, as a loading bar
    Vec2 changeRate_{1, 0};
};

// Changes the percentage of a progress timer, or of a loading bar, from where it stands.
Action progressTo(Seconds duration, float percentage);
Action progressFromTo(Seconds duration, float from, float to);

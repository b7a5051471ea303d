// A picture shown from one end up to a percentage, as a loading bar or a time bar. A bar that
// covers a gauge from its right end as time runs out:
//
//     timeBar = holder->add(LoadingBar::create("quickfacts/gauge_0.png", 100,
//                                              LoadingBar::Direction::Right));
//     timeBar->setPercent(used);          // in every frame, costing nothing
//     timeBar->setPicture("quickfacts/gauge_3.png");
//
// Like any sprite it can be the stencil of a clipping node, where it counts where it is shown.
#pragma once

#include "engine/ProgressTimer.h"

class LoadingBar : public ProgressTimer {
public:
    // The end from which the bar grows.
    enum class Direction { Left, Right };

    // Null when the picture is missing.
    static Ref<LoadingBar> create(std::string_view picture, float percent = kFull,
                                  Direction direction = Direction::Left);

    LoadingBar() { setDirection(Direction::Left); }

    float percent() const { return percentage(); }
    void setPercent(float percent) { setPercentage(percent); }
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

private:
    Direction direction_ = Direction::Left;
};

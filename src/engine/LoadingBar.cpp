/*
 * Makes a picture grow from one end by putting the progress midpoint at x 0 for left or 1 for
 * right, with change along x only.
 */
#include "engine/LoadingBar.h"

Ref<LoadingBar> LoadingBar::create(std::string_view picture, float percent, Direction direction) {
    const auto bar = Sprite::create<LoadingBar>();
    if (!bar->setPicture(picture)) return nullptr;
    bar->setPercent(percent);
    bar->setDirection(direction);
    return bar;
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    setMidpoint({direction == Direction::Left ? 0.0f : 1.0f, 0.5f});
    setBarChangeRate({1, 0});
}

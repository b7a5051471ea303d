// The older day board's large button, which names the current day and starts it.
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

class StartButton : public Node {
public:
    // "Day 3" in English; in Swahili for every other language.
    static std::string textFor(int day, const std::string& languageCode);

    void init();

    void setPressed(bool pressed);
    void setDay(int day);
    // Leaves the bare panel, for a level without a day to start.
    void retire();
    // Whether it has a day to start and may do so now.
    bool isReady() const { return face_->isVisible() && takesTouches(); }

    std::function<bool()> takesTouches;
    std::function<void()> onClick;

private:
    Sprite* face_ = nullptr;
    Sprite* glow_ = nullptr;
    Label* label_ = nullptr;
};

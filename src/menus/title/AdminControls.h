// What review mode adds to the title: a notice, and buttons that erase all progress, add coins and
// open everything.
#pragma once

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "toolkit/CoinTab.h"

class AdminControls : public Layer {
public:
    // `coinTab` must live as long as the controls.
    void init(CoinTab* coinTab);

private:
    ui::Button* addButton(const std::string& caption, int column, std::function<void()> action);
    void reset();
    void addCoins();
    void openAll();

    CoinTab* coinTab_ = nullptr;
    Node* board_ = nullptr;
    ui::Button* addCoinsButton_ = nullptr;
};

// The popup in front of a quiz: a closed level's placement quiz, which is free, or the fish bowl's,
// which costs coins. It only shows, speaks and reports "Start"; its owner starts the quiz.
#pragma once

#include <functional>
#include <string>

#include "core/Curriculum.h"
#include "engine/ui/Button.h"
#include "toolkit/Fonts.h"
#include "toolkit/PopupBase.h"

class LevelOpenPopup : public PopupBase {
public:
    static constexpr int kFishQuizPrice = 10;

    static Ref<LevelOpenPopup> create(Node* parent);
    void init(Node* parent);

    // Fills the popup for a level of the curriculum and starts the spoken guide. It does not show
    // it.
    void setup(const std::string& levelID);

    // For a placement quiz; the popup then dismisses itself.
    std::function<void()> onStart;
    // For the fish bowl, with the middle of the button in the world; the owner dismisses the popup.
    std::function<void(Vec2)> onFishStart;

private:
    void standClear(const Node& screen);
    void setupPlacement(const LevelCurriculum& level);
    void setupFishBowl(const LevelCurriculum& level);
    void addHeading(const std::string& thumbnail, char course, const std::string& title,
                    const std::string& line);
    void addScreenshots(const LevelCurriculum& level);
    void addPricedStartButton();
    void addStartButton(const std::string& normal, const std::string& pressed);
    void addCloseButton();
    void startPlacement();
    void startFishQuiz();

    ui::Button* startButton_ = nullptr;
    ui::Button* closeButton_ = nullptr;
    // In the popup's units, which its scale draws larger or smaller than the screen's.
    float leastTextSize_ = kSmallestTextSize;
};

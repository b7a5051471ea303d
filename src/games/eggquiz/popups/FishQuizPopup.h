// The popup that ends a fish-bowl test. It moves the bowl's progress on, and either adds the fish
// level's reward to the child's collection or encourages another try. A perfect score spins between
// that reward and a rare one. A course is 'L' or 'M'; fish levels and indices count from 0.
#pragma once

#include "engine/ui/Button.h"
#include "games/eggquiz/popups/FishCollection.h"
#include "toolkit/PopupBase.h"

class Fish;

class FishQuizPopup : public PopupBase {
public:
    static bool passes(int percent);

    // `index` is the test's number within its fish level.
    void setFishCompleted(char course, int fishLevel, int index, int percent);

protected:
    void onExit() override;

private:
    void showFail(char course, int fishLevel);
    void showSuccess(char course, int fishLevel, int percent);
    void addSuccessScenery();
    Fish* addReward(char course, int fishLevel, bool rare, int skin);
    void spinBetween(Fish* usual, Fish* rare);
    void setCelebrating(bool celebrating);
    void collect(const Fish& reward);
    void award(const Fish& reward);

    EggQuiz::FishCollection collection_;
    const Fish* owedReward_ = nullptr;  // while the spin runs
    Node* glow_ = nullptr;              // marks the reward's place
    Sprite* plaque_ = nullptr;
    Label* congratulation_ = nullptr;
    ui::Button* button_ = nullptr;
};

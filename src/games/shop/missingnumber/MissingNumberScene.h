// Missing number: a row of eggs carries a run of numbers with one left out, and a lamp shines on
// the egg that lacks its number. The child drags the missing number's card, or its two digits one
// by one, into the egg's slots; then the eggs jump and count, and the last one hatches a bird.
#pragma once

#include <vector>

#include "engine/Scene.h"
#include "games/shop/missingnumber/Eggs.h"
#include "games/shop/missingnumber/LevelData.h"
#include "toolkit/ProgressIndicator.h"

namespace MissingNumber {

class MissingNumberScene : public Layer {
public:
    static constexpr float kEggRowHeight = 820;
    static constexpr float kCardRowHeight = 50;
    static constexpr float kCardGap = 100;  // between the cards of a list
    // Between the ten digit cards, so that each stands as a key of its own.
    static constexpr float kDigitCardGap = 30;
    static constexpr float kFarFromHome = 100;
    static constexpr int kWrongDropsForHint = 5;
    static constexpr int kLargestCounted = 10;  // the eggs count aloud up to here

    static Ref<Scene> createScene(int level);
    static std::vector<int> levelIDsFor();

    void init();
    void setLevel(int level) { level_ = level; }

    void readLevelData();
    void setProblem(int index);
    void setEggs();
    void setNumberCard();
    void bindingCardEvent(NumberCard* card);
    bool isSolved() const;
    void onSolved();
    void setLightPosition();
    void startJumpAnimationProblem(float delay);
    // True lets touches and keys through again, false holds them all.
    void setPreventTouches(bool enabled);

    std::string makeWorkPath() const;
    void writePlayLog(const NumberCard* card, const Egg* egg) const;

    // For players and tests.
    const Data& problem() const { return problems_.at(index_); }
    int problemIndex() const { return index_; }
    bool isLastProblem() const { return index_ + 1 >= int(problems_.size()); }
    Egg* questionEgg() const;
    const std::vector<NumberCard*>& cards() const { return cards_; }
    // Taken while a card is held or still on its way.
    const DragTurn& turn() const { return *turn_; }
    const std::vector<Egg*>& eggs() const { return eggs_; }
    int wrongDrops() const { return wrongDrops_; }

protected:
    void onEnter() override;

private:
    void pickUp(NumberCard& card);
    void drag(NumberCard& card);
    void drop(NumberCard& card);
    void sendHome(NumberCard& card);
    void changeProblem();
    void celebrate();

    int level_ = 0;
    int worksheet_ = 0;
    int index_ = 0;
    std::vector<Data> problems_;
    std::vector<Egg*> eggs_;
    std::vector<NumberCard*> cards_;
    std::shared_ptr<DragTurn> turn_ = std::make_shared<DragTurn>();
    int wrongDrops_ = 0;
    bool isCelebrating_ = false;

    Node* lamp_ = nullptr;
    ParticleSystem* lampLight_ = nullptr;
    float shadeDepth_ = 0;  // from the top edge to the mouth of the lamp's shade
    Node* eggRow_ = nullptr;
    Node* cardRow_ = nullptr;
    NumberCard* ghostCard_ = nullptr;
    ProgressIndicator* progress_ = nullptr;
};

}  // namespace MissingNumber

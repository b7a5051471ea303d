// The fish tank. In each problem the child first moves fish from the tanks above into the tanks
// below until every tank below holds its number; then the tanks slide up and the child builds the
// equation from number cards, which is read aloud before the next problem.
#pragma once

#include <memory>
#include <vector>

#include "games/arithmetic/fishtank/FishTankCards.h"
#include "games/arithmetic/fishtank/FishTankObjects.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProblemBank.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/touch/Draggable.h"

class FishTankScene : public Layer, public ProblemBankGame {
public:
    static constexpr float kHeight = 1440;

    static std::string getSoundName(int index);

    void init();

    void prepareNewGameWithLevel(Json::Value parameters) override;
    void handleStart() override;
    void handleQuit() override;
    void showHint() override;
    void hideHint() override;

    // For players and tests.
    Node* root() const { return root_; }
    const std::vector<std::unique_ptr<FishTankTankObject>>& tanks() const { return tanks_; }
    const std::vector<std::unique_ptr<FishTankFishObject>>& fishes() const { return fishes_; }
    const std::vector<std::unique_ptr<FishTankSlotObject>>& slots() const { return slots_; }
    const std::vector<std::unique_ptr<FishTankCardObject>>& cards() const { return cards_; }
    const std::vector<std::string>& tokens() const { return tokens_; }
    bool isFishPhase() const { return isFishPhase_; }
    bool isTouchLocked() const { return isTouchLocked_; }
    // Taken while a fish or a card is in hand.
    const DragTurn& turn() const { return *turn_; }
    int problemIndex() const { return problemIndex_; }
    int problemCount() const { return problemCount_; }

protected:
    void onExit() override;

private:
    // The fish phase.
    void initUI();
    void drawTank();
    void setProblemInit();
    void setProblem();
    void setTankTexts();
    void setGameStart();
    void drawPhase1Problem();
    void initFishes(FishTankTankObject& tank, int count);
    void drawFishBubble();
    void startBubbles();
    void update();
    void letTake(FishTankFishObject& fish);
    void dropFish(FishTankFishObject& fish);
    void fixFishPosition(FishTankFishObject& fish, const FishTankTankObject& tank);
    // Off, the fish take no touch: while they come in, and once they are only counted.
    void letFishBeTaken(bool taken);
    void shareLanes(const std::vector<FishTankFishObject*>& shoal, FishTankFishObject& fish,
                    Vec2 landing, const std::vector<FishPlace>& places);
    bool checkClearPhase1() const;

    // The equation phase.
    void drawPhase2Move();
    float lowestTankEdge() const;
    float highestTankEdge() const;
    float equationTankScale() const;
    void drawPhase2Problem();
    void placeSlots();
    void layOutTray();
    void preplace(int slotIndex);
    void checkSlotChar(const std::string& value);
    std::string findWrongString() const;
    void letTake(FishTankCardObject& card);
    int slotTaking(const FishTankCardObject& card) const;
    void land(FishTankCardObject& card, int slotIndex);
    void record(const std::string& given, const std::string& correct) const;
    void startReading();
    void readPhase2();
    void checkLevelClearDelay();
    void checkLevelClear();
    void removeFishes();
    void removeCards();
    void removeTexts();
    int positionOf(const std::string& token) const;
    float slotX(int index) const;

    AnswerLog answerLog_{.game = "FishTank"};
    Json::Value problems_;
    Size gameSize_;
    std::vector<std::unique_ptr<FishTankFishObject>> fishes_;
    std::vector<std::unique_ptr<FishTankTankObject>> tanks_;
    std::vector<std::unique_ptr<FishTankSlotObject>> slots_;
    std::vector<std::unique_ptr<FishTankCardObject>> cards_;
    std::vector<std::vector<std::string>> problemTokens_;
    std::vector<std::string> tokens_;
    std::vector<std::string> wrongTexts_;
    // Taken by the fish or the card in hand: one moves at a time.
    std::shared_ptr<DragTurn> turn_ = std::make_shared<DragTurn>();
    FishTankCardObject* hintCard_ = nullptr;
    Node* root_ = nullptr;
    Node* gameNode_ = nullptr;
    // The tanks, the shelf and the fish, in the space of `gameNode_`: while the equation is
    // built they shrink towards the floor, so that the tanks above stay below the dots.
    Node* tankLayer_ = nullptr;
    Node* board_ = nullptr;
    Sprite* shelf_ = nullptr;
    bool onlyShowSubtrahend_ = false;
    bool showAnswer_ = false;
    bool isMinus_ = false;
    bool isTouchLocked_ = true;
    bool isFishPhase_ = false;
    bool isFishFrozen_ = false;
    bool usedFishKinds_[7] = {};
    int problemIndex_ = 0;
    int placedCardCount_ = 0;
    int slotsToFill_ = 0;
    int problemCount_ = 0;
    int readIndex_ = 0;
    std::string format_;
    int topTankCount_ = 0;
    int bottomTankCount_ = 0;
    std::string topTankName_;
    std::string bottomTankName_;
    bool isAlreadyPhase2_ = false;
    bool isReversePhase2_ = false;
    bool isHideTankText_ = false;
    ProgressIndicator* progress_ = nullptr;
};

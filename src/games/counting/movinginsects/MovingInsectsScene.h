// The moving-insects game. Insects act out a sum while the board shows and speaks it, and the child
// picks the answer from ten cards. A wrong card goes back to its slot, and the child tries again.
#pragma once

#include <memory>
#include <vector>

#include "games/counting/movinginsects/CountField.h"
#include "games/counting/movinginsects/DeckBase.h"
#include "games/counting/movinginsects/GameBoard.h"
#include "games/counting/movinginsects/LevelData.h"
#include "games/counting/movinginsects/PlayerBase.h"
#include "toolkit/GameFrame.h"

namespace zavedorovu::movinginsects {

class MovingInsectsScene : public Scene {
public:
    // It needs `TheSheet` before it is shown.
    static Ref<MovingInsectsScene> createScene(int levelID);

    void init();

    const MainWork& work() const { return TheWork.value; }
    bool isLastWork() const { return WorkID + 1 >= TheSheet.value.endWorkID(); }
    // In the order of their numbers.
    const std::vector<Card*>& cards() const { return TheCards; }

    Chain<MainSheet> TheSheet;
    int LevelID = 0;
    int SheetID = 0;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;

protected:
    void onEntranceFinished() override;

private:
    void clearInternals();
    void addBoard();
    void refreshChildNodes();
    Card* addCard(int number);

    void prepareFirstWork();
    bool prepareNextWork();
    void beginTheWork();
    void scheduleInsects();
    void scheduleSum();
    void dealCard(int number);

    void handleCardChosen(int number);
    void handleRightCard(Card& card);
    void handleWrongCard(Card& card, int number);
    void handleCardCancelled(int number);
    void handleCorrectAnswer();
    void handleSuccess();

    void lockTouchEventForAllCards() const;
    void releaseTouchEventForAllCards() const;

    int WorkID = 1;
    Chain<MainWork> TheWork;  // each update lays the game out anew

    Node* TheGameNode = nullptr;
    ProgressIndicator* TheProgressIndicator = nullptr;
    GameBoard* TheGameBoard = nullptr;
    DeckBase* TheDeckBase = nullptr;
    PlayerBase* ThePlayerBase = nullptr;
    CountField* TheCountField = nullptr;
    std::vector<Card*> TheCards;
    // One card is held at a time.
    std::shared_ptr<DragTurn> CardTurn = std::make_shared<DragTurn>();
};

}  // namespace zavedorovu::movinginsects

// The moving-insects game. Insects act out a sum while the board shows and speaks it, and the child
// picks the answer from ten cards. A wrong card goes back to its slot, and the child tries again.
#pragma once

#include <vector>

#include "games/counting/movinginsects/CountField.h"
#include "games/counting/movinginsects/GameBoard.h"
#include "games/counting/movinginsects/LevelData.h"
#include "games/counting/movinginsects/PlayerBase.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/GameWrapper.h"

namespace zavedorovu::movinginsects {

class MovingInsectsScene : public Scene {
public:
    void init(WorksheetPlay<MainWork> play);

    const MainWork& work() const { return play_.worksheet.problemByID(workID_); }
    int workID() const { return workID_; }
    bool isLastWork() const { return workID_ == play_.worksheet.lastProblemID(); }
    /// In the order of their numbers.
    const std::vector<Card*>& cards() const { return cards_; }

protected:
    void onEntranceFinished() override;

private:
    void addBoard();
    void refreshChildNodes();
    Card* addCard(int number);

    void beginTheWork();
    void scheduleInsects();
    void scheduleSum();
    void dealCard(int number);

    void handleCardChosen(int number);
    void handleRightCard(Card& card);
    void handleWrongCard(Card& card, int number);
    void handleCardCancelled(int number);
    void handleCorrectAnswer();

    void lockTouchEventForAllCards() const { lockTouchEventOnlyForTheCard(nullptr); }
    /// Locks every card but that one.
    void lockTouchEventOnlyForTheCard(const Card* held) const;
    void releaseTouchEventForAllCards() const;

    WorksheetPlay<MainWork> play_;
    AnswerLog answerLog_;
    int workID_ = 1;

    GameFrame frame_;
    GameBoard* board_ = nullptr;
    PlayerBase* playerBase_ = nullptr;
    CountField* countField_ = nullptr;
    std::vector<Card*> cards_;
};

}  // namespace zavedorovu::movinginsects

using MovingInsects = WorksheetGame<zavedorovu::movinginsects::MovingInsectsScene,
                                    zavedorovu::movinginsects::LevelData>;

// Find the match. A board at the top shows a picture on its problem card; a row of cards is dealt
// face down from a deck at the right and turns face up, and the child picks the card that shows
// the same picture. It flies to the answer slot: with fireworks the next problem comes; with a red
// flash it goes back and shakes, and the child tries again.
#pragma once

#include <functional>

#include "base/Chain.h"
#include "games/matching/findthematch/Holders.h"
#include "games/matching/findthematch/LevelData.h"
#include "toolkit/GameWrapper.h"
#include "toolkit/ProgressIndicator.h"

namespace zavedorovu::findthematch {

class VaduVazEzadoScene : public Scene {
public:
    static constexpr float kBoardBelowTop = 88;
    static constexpr float kRowAboveBottom = 77;
    static constexpr Seconds kDealStep = 0.2f;
    static constexpr std::size_t kFullRow = 4;
    static constexpr Seconds kHitPause = 0.5f;
    static constexpr Seconds kNextWorkPause = 0.9f;
    static constexpr Seconds kReleasePause = 0.05f;

    static Ref<VaduVazEzadoScene> createScene();

    void init();

    std::size_t WorkID = 0;
    Chain<Problem> TheProblem;
    Node* TheGameNode = nullptr;
    ProgressIndicator* TheProgressIndicator = nullptr;
    GameBoard* TheGameBoard = nullptr;
    DeckBase* TheDeckBase = nullptr;
    PlayerBase* ThePlayerBase = nullptr;
    std::vector<Card*> TheCards;  // the choices, in the order dealt
    Chain<Worksheet> TheWorksheet;
    int LevelID = 0;
    int SheetID = 0;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;

    bool isLastWork() const { return WorkID + 1 >= std::size_t(TheWorksheet.value.endProblemID()); }

    void clearInternals();
    void refreshChildNodes();
    void prepareFirstWork();
    bool prepareNextWork();
    void handleCorrectAnswer();
    void handleSuccess();
    void handleFail();
    void lockTouchEventForAllCards();
    void releaseTouchEventForAllCards();
    void lockTouchEventOnlyForTheCard(const Card& card);

protected:
    void onEntranceFinished() override { prepareFirstWork(); }

private:
    void addBackground();
    void addProblemCard(const Problem& problem);
    void dealChoice(const Problem& problem, std::size_t index);
    void judge(Card& card, std::size_t index, std::size_t answer);
    int dotOfWork() const;
};

}  // namespace zavedorovu::findthematch

// Starts find the match with a worksheet drawn from the level.
class VaduVazEzado : public GameWrapper {
public:
    static std::vector<int> getCandidateLevelIDs();
    Ref<Scene> createScene() const;
};

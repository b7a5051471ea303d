// The card game: a row of cards, which the child traces in any order and one at a time. When all
// have turned over, the play is complete.
#pragma once

#include <vector>

#include "games/tracing/LayerGame.h"
#include "games/tracing/lettertracingcard/LevelData.h"
#include "toolkit/AnswerLog.h"

namespace zavedorovu::lettertracingcard {

class Card;

class LetterTracingCardScene : public Layer {
public:
    static std::vector<int> getLevelIDs() { return LevelData::defaultData().levelIDs(); }

    void setCurrentLevel(int level) { currentLevel = level; }
    // Throws `ContentError` when the level has no cards.
    void onStart();

    GameWrapper::Callback onSuccess;
    GameWrapper::Callback onFail;

private:
    void initData();
    void initUI();
    void initProblem();
    Ref<Card> createCard(const Problem& problem);
    void leaveOutWhatOverflows(float slotWidth);
    void lockAllBut(const Card* traced);
    void handleFlipFinished();
    void handleSuccess();
    void handleFail();

    int currentLevel = 0;
    std::vector<Problem> problems;
    AnswerLog answerLog;
    Node* gameNode = nullptr;
    std::vector<Card*> cards;
};

}  // namespace zavedorovu::lettertracingcard

using LetterTracingCard =
    zavedorovu::LayerGame<zavedorovu::lettertracingcard::LetterTracingCardScene>;

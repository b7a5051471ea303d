// The picture quiz. The card at the top shows a word, or in the sentence layout a picture, and the
// child taps the one of two or three cards below that matches it. A wrong card shakes, says what
// it is and covers the question for a while; then the child tries again. Every problem of the
// level comes once, in random order.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "games/wordquiz/whatisthis/ProblemData.h"
#include "games/wordquiz/whatisthis/WhatIsThisCard.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProgressIndicator.h"

class WhatIsThisLayer : public Layer {
public:
    static constexpr int kSlotCount = 3;

    // Only the engine's part: a bare layer serves the level chooser.
    void init() {}
    void initUI();

    void setLevel(int level) { level_ = answerLog_.level = level; }
    // Deals the next problem; the first call takes the level's problems.
    void StartGame();
    // Ends the problem on screen, once: the next one follows, or the game ends.
    void NextGame();
    void EndGame();
    std::string makeWorkPath() const;

    void LoadDatas();
    // 1 to the highest level of the table.
    std::vector<int> getLevels();

    // For players and tests.
    const WhatIsThisData& currentProblem() const { return current_; }
    int problemNumber() const { return problemNumber_; }
    int problemCount() const { return problemCount_; }
    int correctSlot() const { return correctSlot_; }
    STDownCard* answerCard(int slot) const { return answerCards_.at(slot); }
    const STTopCard* wrongCard() const { return wrongCard_; }
    // No sequence runs, and a tap on a card is answered.
    bool takesTaps() const { return locks_.empty(); }
    bool hasEnded() const { return locks_.contains("EndGame"); }

private:
    Vec2 homeOf(int slot, int cardCount, bool isSentenceLayout) const;
    void onCorrect(int chosenSlot, int cardCount);
    void onWrong(int wrongAnswer, int chosenSlot, int cardCount);
    void skipProblem();

    int level_ = -1;
    int problemCount_ = 0;
    int problemNumber_ = 0;
    int maxLevel_ = 0;
    STTopCard* questionCard_ = nullptr;
    STTopCard* wrongCard_ = nullptr;
    std::vector<STDownCard*> answerCards_;
    std::set<std::string> locks_;
    std::map<int, std::vector<WhatIsThisData>> levels_;
    std::vector<WhatIsThisData> problems_;
    ProgressIndicator* progress_ = nullptr;

    bool hasLoadedLevel_ = false;
    bool hasEndedProblem_ = true;  // until the first deal
    WhatIsThisData current_;
    int correctSlot_ = 0;
    AnswerLog answerLog_{.game = "WhatIsThis"};
};

class WhatIsThisScene : public Scene {
public:
    // Builds the screen and deals the level's first problem.
    static Ref<Scene> createScene(int level);

    void init();

    WhatIsThisLayer* layer = nullptr;
};

// For the table of games.
std::vector<int> whatIsThisLevels();

// The letter matching game. The cards of a few pairs lie face up on the board, a capital and its
// small letter, or a letter and a picture of a word that begins with it. The child drags each card
// onto its partner; when every pair is made, the next problem is dealt.
#pragma once

#include "games/wordbuilding/lettermatching/LevelData.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/matching/MatchingBoard.h"

using LetterMatchingCard = matching::MatchingCard;

namespace LetterMatching {

inline constexpr char SOLVE_EFFECT_SOUND[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";

std::string nextButtonTitle();

}  // namespace LetterMatching

class LetterMatchingScene : public Layer {
public:
    using Problem = zavedorovu::lettermatching::Problem;

    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    const Problem& problem() const { return problem_; }
    int currentProblemID() const { return currentProblemID_; }
    bool isLastProblem() const { return currentProblemID_ + 1 == worksheet_.endProblemID(); }
    const matching::MatchingBoard& board() const { return *board_; }

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void onStart();
    void initCardList();
    void onSolve();
    void advanceToNextProblem();

    AnswerLog answerLog_{.game = "LetterMatching"};
    zavedorovu::lettermatching::Worksheet worksheet_;
    int currentProblemID_ = 0;
    Problem problem_;
    bool advancing_ = false;

    GameFrame frame_;
    matching::MatchingBoard* board_ = nullptr;
    ui::Button* nextButton_ = nullptr;
};

// The number matching game. The cards of a few pairs lie face up on the board: a numeral and as
// many dots, or a group of things and its numeral. The child drags each card onto its partner and
// hears the number; when every pair is made, the next problem is dealt.
#pragma once

#include "games/matching/numbermatching/LevelData.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/matching/MatchingBoard.h"

namespace NumberMatching {

inline constexpr char SOLVE_EFFECT_SOUND[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";

std::string nextButtonTitle();

// The first level shows fewer cards, drawn larger.
matching::CardScales cardScalesFor(int level);

}  // namespace NumberMatching

using NumberMatchingCard = matching::MatchingCard;

class NumberMatchingScene : public Layer {
public:
    using Problem = zavedorovu::numbermatching::Problem;

    // The cards may not come near the right and top edges, where the board lies off screen on
    // narrow windows.
    static constexpr float kSafeAreaShare = 0.95f;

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

    AnswerLog answerLog_{.game = "NumberMatching"};
    zavedorovu::numbermatching::Worksheet worksheet_;
    int currentProblemID_ = 0;
    Problem problem_;
    bool advancing_ = false;

    GameFrame frame_;
    matching::MatchingBoard* board_ = nullptr;
    ui::Button* nextButton_ = nullptr;
};

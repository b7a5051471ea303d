// Feeding time: two heaps of fruit or two sums lie on planks at the sides of a hungry animal, and
// the child taps the sign that tells how the left one compares with the right one. A right answer
// feeds the animal the larger side; after a wrong one it shakes its head and the child tries again.
#pragma once

#include <deque>
#include <set>
#include <string>

#include "engine/Scene.h"
#include "games/shop/feedingtime/FTRelationNode.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProgressIndicator.h"

namespace zavedorovu::feedingtime {

class FeedingTimeLayer : public Layer {
public:
    static constexpr Seconds kTapsAfter = 0.75f;  // a problem takes taps from then on
    static constexpr Seconds kEatAfter = 1.3f;
    static constexpr Seconds kNextAfter = 2.25f;  // after the eating
    static constexpr Seconds kRetryAfter = 1.4f;
    static constexpr Seconds kChangeTime = 0.75f;
    static constexpr Seconds kPopupDelay = 0.3f;

    // The scene of a play of the level, with its first problem set up. Throws `ContentError` when
    // the table has no such level, or lacks a column.
    static Ref<Scene> createScene(int level);
    static std::vector<int> getLevels();

    void initUI();
    void LoadDatas();

    void StartGame();
    void NextGame();
    void EndGame();
    void Success(Relation answer);
    void Fail(Relation answer);

    static std::string GenArmatureFile();
    std::string MakeWorkPath() const;

    int level = -1;

    // For players and tests.
    const FeedingTimeData& currentData() const { return current_; }
    bool takesTaps() const { return busySteps_.empty() && !hasEnded_; }
    FTRelationNode* sign(Relation kind) const { return signs_[int(kind)]; }
    FTCenterNode* centerNode() const { return center_; }
    FTCellNode* cell(FTCellNode::Side side) const { return cells_[side]; }
    int currentProblem() const { return currentProblem_; }
    bool hasEnded() const { return hasEnded_; }

private:
    void fillQueue();
    void onSelect(FTRelationNode& sign, int leftValue, int rightValue);
    void forEachNode(void (FeedingTimeNode::*step)());
    void finishStep(const std::string& step);

    int problemCount_ = 0;
    int currentProblem_ = 0;
    FeedingTimeTable table_;
    std::set<std::string> busySteps_;
    std::deque<FeedingTimeData> problemQueue_;
    bool hasFilledQueue_ = false;
    bool hasEnded_ = false;
    FeedingTimeData current_;
    std::vector<FeedingTimeNode*> gameNodes_;
    FTCenterNode* center_ = nullptr;
    FTCellNode* cells_[2] = {};
    FTRelationNode* signs_[3] = {};
    std::string armatureFile_;
    ProgressIndicator* progressIndicator_ = nullptr;
};

}  // namespace zavedorovu::feedingtime

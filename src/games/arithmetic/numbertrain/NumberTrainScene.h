// The number train. A train rolls in, five number pieces rise from the ground, and the child puts
// them on the cars from the smallest to the largest; then a single car takes the largest of five
// others. Every drop is recorded and judged at once, and a solved train leaves to the left.
#pragma once

#include <vector>

#include "games/arithmetic/numbertrain/AnswerPiece.h"
#include "games/arithmetic/numbertrain/TrainCar.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProblemBank.h"
#include "toolkit/ProgressIndicator.h"

class NumberTrainScene : public Layer, public ProblemBankGame {
public:
    static constexpr float kGroundHeight = 446;
    static constexpr float kReach = 200;  // of a car's slot, for a dropped piece

    static Ref<Scene> createScene(int level);

    void setLevel(int level);

    void prepareNewGameWithLevel(Json::Value parameters) override { problemSet_ = parameters; }
    void handleStart() override;
    void handleQuit() override;
    void showHint() override;
    void hideHint() override;

    // For players and tests.
    const std::vector<TrainCar*>& cars() const { return cars_; }
    const std::vector<AnswerPiece*>& pieces() const { return pieces_; }
    const std::vector<int>& answers() const { return answers_; }
    int currentProblem() const { return currentProblem_; }
    int problemCount() const { return problemCount_; }
    bool isSolved() const { return isSolved_; }

protected:
    void onEnter() override { handleStart(); }
    void onExit() override;

private:
    void initUI();
    void setProblem(int index);
    void trainCome(Seconds delay);
    void answerCome(Seconds delay);
    void onDrop(AnswerPiece& piece);
    void onCancel(AnswerPiece& piece);
    void sendHome(AnswerPiece& piece);
    void checkReadyToSubmit() { checkAnswer(); }
    void checkAnswer();
    void onCorrect();
    void answerGo();
    void trainGo(Seconds delay);
    void removeObjects();
    void writeActionLog() const;
    std::vector<TrainCar*> slotCars() const;

    AnswerLog answerLog_{.game = "NumberTrain"};
    ProgressIndicator* progress_ = nullptr;
    Node* topArea_ = nullptr;
    Node* bottomArea_ = nullptr;
    Node* railBlockers_ = nullptr;
    Sprite* hint_ = nullptr;
    std::vector<TrainCar*> cars_;
    std::vector<AnswerPiece*> pieces_;
    Vec2 blockerHome_{0, 462};
    Json::Value problemSet_;
    int problemCount_ = 0;
    int currentProblem_ = 0;
    bool isSolved_ = false;
    std::vector<int> choices_;
    std::vector<int> answers_;
};
